' Integer and Long arithmetic over variables: result subtypes, widening on overflow, errors, and the
' operands that are not Integer or Long (Double, Null, Empty, numeric strings, Byte, Currency...).
Function Show(v)
  If IsNull(v) Then
    Show = "Null"
  Else
    Show = TypeName(v) & " " & v
  End If
End Function

' Every operator over procedure locals: by-reference parameters and a Dim'd result.
Function Ops(a, b)
  Dim r, s
  On Error Resume Next
  r = Empty: r = a + b: s = s & "|" & Show(r): If Err.Number Then s = s & "e" & Err.Number: Err.Clear
  r = Empty: r = a - b: s = s & "|" & Show(r): If Err.Number Then s = s & "e" & Err.Number: Err.Clear
  r = Empty: r = a * b: s = s & "|" & Show(r): If Err.Number Then s = s & "e" & Err.Number: Err.Clear
  r = Empty: r = a \ b: s = s & "|" & Show(r): If Err.Number Then s = s & "e" & Err.Number: Err.Clear
  r = Empty: r = a Mod b: s = s & "|" & Show(r): If Err.Number Then s = s & "e" & Err.Number: Err.Clear
  r = Empty: r = (a + b) * 2 - a Mod 7: s = s & "|" & Show(r): If Err.Number Then s = s & "e" & Err.Number: Err.Clear
  s = s & "|" & Show(a < b) & "," & Show(a = b) & "," & Show(a >= b)
  If Err.Number Then s = s & "e" & Err.Number: Err.Clear
  Ops = s
End Function

' The same over global variables, from global code.
Dim ga, gb, gr, gs
Sub GlobalOps()
  gs = ""
  ExecuteGlobal "On Error Resume Next" & vbLf & _
    "gr = Empty: gr = ga + gb: gs = gs & ""|"" & Show(gr): If Err.Number Then gs = gs & ""e"" & Err.Number: Err.Clear" & vbLf & _
    "gr = Empty: gr = ga - gb: gs = gs & ""|"" & Show(gr): If Err.Number Then gs = gs & ""e"" & Err.Number: Err.Clear" & vbLf & _
    "gr = Empty: gr = ga * gb: gs = gs & ""|"" & Show(gr): If Err.Number Then gs = gs & ""e"" & Err.Number: Err.Clear" & vbLf & _
    "gr = Empty: gr = ga \ gb: gs = gs & ""|"" & Show(gr): If Err.Number Then gs = gs & ""e"" & Err.Number: Err.Clear" & vbLf & _
    "gr = Empty: gr = ga Mod gb: gs = gs & ""|"" & Show(gr): If Err.Number Then gs = gs & ""e"" & Err.Number: Err.Clear" & vbLf & _
    "gr = Empty: gr = (ga + gb) * 2 - ga Mod 7: gs = gs & ""|"" & Show(gr): If Err.Number Then gs = gs & ""e"" & Err.Number: Err.Clear" & vbLf & _
    "gs = gs & ""|"" & Show(ga < gb) & "","" & Show(ga = gb) & "","" & Show(ga >= gb)"
End Sub

Dim cases(23, 1)
cases(0, 0) = 32767: cases(0, 1) = 1
cases(1, 0) = CInt(-32768): cases(1, 1) = -1
cases(2, 0) = -32767: cases(2, 1) = -2
cases(3, 0) = 200: cases(3, 1) = 200
cases(4, 0) = 2147483647: cases(4, 1) = 1
cases(5, 0) = CLng(-2147483647) - 1: cases(5, 1) = -1
cases(6, 0) = 65536: cases(6, 1) = 65536
cases(7, 0) = 5: cases(7, 1) = 0
cases(8, 0) = CLng(5): cases(8, 1) = CLng(0)
cases(9, 0) = 5.5: cases(9, 1) = 2
cases(10, 0) = 2.5: cases(10, 1) = 1.5
cases(11, 0) = -7: cases(11, 1) = 3
cases(12, 0) = Null: cases(12, 1) = 1
cases(13, 0) = 4: cases(13, 1) = Null
cases(14, 0) = Empty: cases(14, 1) = 3
cases(15, 0) = 3: cases(15, 1) = Empty
cases(16, 0) = "12": cases(16, 1) = 5
cases(17, 0) = 7: cases(17, 1) = "2"
cases(18, 0) = "abc": cases(18, 1) = 1
cases(19, 0) = True: cases(19, 1) = 1
cases(20, 0) = CByte(200): cases(20, 1) = CByte(100)
cases(21, 0) = 32767: cases(21, 1) = CLng(1)
cases(22, 0) = CCur(2.5): cases(22, 1) = 2
cases(23, 0) = CSng(1.5): cases(23, 1) = 2

Dim expected(23)
expected(0) = "|Long 32768|Integer 32766|Integer 32767|Integer 32767|Integer 0|Long 65536|Boolean False,Boolean False,Boolean True"
expected(1) = "|Long -32769|Integer -32767|Long 32768|Long 32768|Integer 0|Long -65537|Boolean True,Boolean False,Boolean False"
expected(2) = "|Long -32769|Integer -32765|Long 65534|Integer 16383|Integer -1|Long -65538|Boolean True,Boolean False,Boolean False"
expected(3) = "|Integer 400|Integer 0|Long 40000|Integer 1|Integer 0|Integer 796|Boolean False,Boolean True,Boolean True"
expected(4) = "|Double 2147483648|Long 2147483646|Long 2147483647|Long 2147483647|Long 0|Double 4294967295|Boolean False,Boolean False,Boolean True"
expected(5) = "|Double -2147483649|Long -2147483647|Double 2147483648|Empty e6|Long 0|Double -4294967296|Boolean True,Boolean False,Boolean False"
expected(6) = "|Long 131072|Long 0|Double 4294967296|Long 1|Long 0|Long 262142|Boolean False,Boolean True,Boolean True"
expected(7) = "|Integer 5|Integer 5|Integer 0|Empty e11|Empty e11|Integer 5|Boolean False,Boolean False,Boolean True"
expected(8) = "|Long 5|Long 5|Long 0|Empty e11|Empty e11|Long 5|Boolean False,Boolean False,Boolean True"
expected(9) = "|Double 7.5|Double 3.5|Double 11|Long 3|Long 0|Double 9|Boolean False,Boolean False,Boolean True"
expected(10) = "|Double 4|Double 1|Double 3.75|Long 1|Long 0|Double 6|Boolean False,Boolean False,Boolean True"
expected(11) = "|Integer -4|Integer -10|Integer -21|Integer -2|Integer -1|Integer -8|Boolean True,Boolean False,Boolean False"
expected(12) = "|Null|Null|Null|Null|Null|Null|Null,Null,Null"
expected(13) = "|Null|Null|Null|Null|Null|Null|Null,Null,Null"
expected(14) = "|Integer 3|Integer -3|Integer 0|Integer 0|Integer 0|Integer 6|Boolean True,Boolean False,Boolean False"
expected(15) = "|Integer 3|Integer 3|Integer 0|Empty e11|Empty e11|Integer 3|Boolean False,Boolean False,Boolean True"
expected(16) = "|Double 17|Double 7|Double 60|Long 2|Long 2|Double 29|Boolean False,Boolean False,Boolean True"
expected(17) = "|Double 9|Double 5|Double 14|Long 3|Long 1|Double 18|Boolean True,Boolean False,Boolean False"
expected(18) = "|Empty e13|Empty e13|Empty e13|Empty e13|Empty e13|Empty e13|Boolean False,Boolean False,Boolean True"
expected(19) = "|Integer 0|Integer -2|Integer -1|Integer -1|Integer 0|Integer 1|Boolean True,Boolean False,Boolean False"
expected(20) = "|Integer 300|Byte 100|Integer 20000|Byte 2|Byte 0|Integer 596|Boolean False,Boolean False,Boolean True"
expected(21) = "|Long 32768|Long 32766|Long 32767|Long 32767|Long 0|Long 65536|Boolean False,Boolean False,Boolean True"
expected(22) = "|Currency 4.5|Currency 0.5|Currency 5|Long 1|Long 0|Currency 7|Boolean False,Boolean False,Boolean True"
expected(23) = "|Single 3.5|Single -0.5|Single 3|Long 1|Long 0|Double 5|Boolean True,Boolean False,Boolean False"

Dim i
For i = 0 To 23
  check Ops(cases(i, 0), cases(i, 1)), expected(i), "locals, case " & i
  ga = cases(i, 0): gb = cases(i, 1)
  GlobalOps
  check gs, expected(i), "globals, case " & i
Next

' A For counter starts as an Integer and widens to Long past the Integer range.
Sub Counter()
  Dim k, t
  For k = 32766 To 32768: t = t & TypeName(k) & " ": Next
  check t & TypeName(k) & " " & k, "Integer Integer Long Long 32769", "counter widens upwards"
  t = ""
  For k = -32767 To -32769 Step -1: t = t & TypeName(k) & " ": Next
  check t & TypeName(k) & " " & k, "Integer Integer Long Long -32770", "counter widens downwards"
End Sub
Counter

' A variable that changes subtype between turns of a loop.
Sub Mixed()
  Dim k, x
  x = 0
  For k = 1 To 6
    x = x + k * 3
    If k = 3 Then x = x + 0.5
    If k = 5 Then x = "10"
  Next
  check x, 28, "string operand in the last turns"
  check TypeName(x), "Double", "the string made a Double"
  x = 32000
  For k = 1 To 3
    x = x + k * 300
  Next
  check TypeName(x), "Long", "Integer sum that passes 32767"
  check x, 33800, "its value"
End Sub
Mixed

' Integer arithmetic over array elements, read and assigned.
Function Elements()
  Dim a(3), m(2, 2), k, t, d
  a(0) = 32767: a(1) = CLng(5): a(2) = 2.5: a(3) = "7"
  a(0) = a(0) + 1
  t = TypeName(a(0)) & " " & a(0)
  a(1) = a(1) * a(1) - 1
  t = t & "|" & TypeName(a(1)) & " " & a(1)
  a(2) = a(2) + 1
  t = t & "|" & TypeName(a(2)) & " " & a(2)
  a(3) = a(3) + 1
  t = t & "|" & TypeName(a(3)) & " " & a(3)
  k = 2.5: t = t & "|" & a(k)
  k = "1": t = t & "|" & a(k)
  k = CByte(1): t = t & "|" & a(k) Mod 7
  For k = 0 To 2
    m(k, 2 - k) = k * 10 + (2 - k)
  Next
  k = 1
  m(k, k) = m(k, k) + m(2, 0) \ 3
  t = t & "|" & m(1, 1) & " " & m(0, 2) & " " & m(2, 0)
  Set d = CreateObject("Scripting.Dictionary")
  k = 3
  d(k) = k * 2 + 1
  t = t & "|" & d(3)
  On Error Resume Next
  k = 4: a(k) = a(0) + 1
  t = t & "|e" & Err.Number: Err.Clear
  k = -1: t = t & "|" & (a(k) + 1)
  t = t & "|e" & Err.Number: Err.Clear
  k = Null: a(k) = 1
  t = t & "|e" & Err.Number: Err.Clear
  a(1) = a(0) + a(1) * 100000
  t = t & "|" & TypeName(a(1)) & "e" & Err.Number: Err.Clear
  m(1) = m(1, 1) + 1
  t = t & "|e" & Err.Number: Err.Clear
  Elements = t
End Function
check Elements(), "Long 32768|Long 24|Double 3.5|Double 8|3.5|24|3|17 2 20|7|e9|e9|e94|Longe0|e9", _
      "elements: subtypes, indices of other subtypes, two dimensions, a Dictionary target, errors"
