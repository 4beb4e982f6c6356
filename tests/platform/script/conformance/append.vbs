' "s = s & x" appends to the variable's own string: the other variables sharing that string, the
' operand read in place, and appending a variable to itself.
Sub Appends()
  Dim s, t, n
  s = "ab"
  t = s
  s = s & "c"
  check s, "abc", "appended"
  check t, "ab", "a copy sharing the string is untouched"
  s = s & s
  check s, "abcabc", "a variable appended to itself"
  t = "x"
  s = s & t
  check s, "abcabcx", "another variable"
  check t, "x", "which is unchanged"
  n = 12
  s = "" & "n"
  s = s & n
  check s, "n12", "a number appended as text"
  s = s & Null
  check s, "n12", "Null appends nothing"
  s = s & 1.5
  check s, "n121.5", "a Double"
End Sub
Appends

Dim gs, gt
gs = "g"
gt = gs
gs = gs & gs & "!"
check gs, "gg!", "global appended to itself, then more"
check gt, "g", "the sharing global is untouched"
