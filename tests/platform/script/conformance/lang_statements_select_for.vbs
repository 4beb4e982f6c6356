' Statements: Select Case across subtypes, For with string bounds and steps.
Dim r, v
v = 5
Select Case v
  Case "5": r = "str"
  Case 5: r = "num"
End Select
check r, "str", "select number against string case"
v = "5"
Select Case v
  Case 5: r = "num"
  Case Else: r = "else"
End Select
check r, "num", "string select number case"
v = "abc"
Select Case v
  Case 1: r = "one"
  Case "abc": r = "abc"
End Select
check r, "abc", "string select with number case: no mismatch"
v = 3
Select Case v
  Case 1 To 5: r = "range"
End Select
check r, "range", "range"
Select Case v
  Case Is > 2: r = "is"
End Select
check r, "is", "Case Is"
v = Empty
Select Case v
  Case 0: r = "zero"
  Case Else: r = "else"
End Select
check r, "zero", "empty select"
v = Null
Select Case v
  Case Null: r = "null"
  Case Else: r = "else"
End Select
check r, "else", "null select"
Dim i, n
n = 0
For i = "1" To "3"
  n = n + 1
Next
check n, 3, "string bounds"
n = 0
For i = 1 To "10" Step "2"
  n = n + 1
Next
check n, 5, "string step"
n = 0
For i = "10" To "9"
  n = n + 1
Next
check n, 0, "string bounds compared as numbers"
n = 0
For i = 1 To 2 Step 0.5
  n = n + 1
Next
check n, 3, "fractional step"
n = 0
For i = 3 To 1 Step -1: n = n + 1: Next
check n, 3, "negative step"
check i, 0, "counter after loop"
n = 0
For i = "1" To "10" Step "2"
  n = n + 1
Next
check n, 5, "string start, bound and step"
check i, 11, "counter after string bounds"
n = 0
For i = "3" To 1 Step "-1": n = n + 1: Next
check n, 3, "string negative step"
