' Comments, line continuation, colons, case of keywords and names, bracketed names.
Rem a comment line
Dim a ' trailing comment
a = 1 + _
    2 + _
    3
check a, 6, "line continuation"
Dim b: b = 2: b = b * 3
check b, 6, "colons separate statements"
DIM UPPER: upper = 5
check Upper, 5, "names ignore case"
if upper = 5 then upper = 6 end if
check UPPER, 6, "keywords ignore case"
Dim c: c = "it's ""quoted"" ' not a comment"
check c, "it's ""quoted"" ' not a comment", "quotes and apostrophes in strings"
check Len(c), 29, "string length"
Dim [my var]: [my var] = 3
check [my var], 3, "bracketed name"
a = 1 : Rem comment after a colon
check a, 1, "Rem after colon"
Sub NoParens(x, y)
  a = x + y
End Sub
NoParens 1, 2
check a, 3, "call without parentheses"
Call NoParens(2, 3)
check a, 5, "Call with parentheses"
NoParens (3), 4
check a, 7, "first argument in parentheses"
Function Twice(x)
  Twice = x * 2
End Function
check Twice(Twice(2)), 8, "nested calls"
check Twice (3), 6, "space before argument list"
Dim e: e = Empty
ok IsEmpty(e), "Empty keyword"
Option_Explicit_Is_A_Name = 1
check Option_Explicit_Is_A_Name, 1, "underscores in names"
Dim dt: dt = #12/25/2020#
check Month(dt), 12, "date literal"
check Year(#2021-03-04#), 2021, "ISO date literal"
Dim x3, y3: x3 = 1
If x3 Then: y3 = 1: End If
check y3, 1, "colon after Then"
Sub One() : y3 = 2 : End Sub
One
check y3, 2, "one-line Sub"
If x3 = 2 Then y3 = 3 Else If x3 = 1 Then y3 = 4
check y3, 4, "Else If on one line"
If x3 = 1 Then ' comment
  y3 = 5
End If
check y3, 5, "comment after Then"
Function F(ByVal a, ByRef b): b = a * 2: F = b: End Function
Dim z3: check F(3, z3), 6, "mixed params"
check z3, 6, "byref out"
Select Case x3: Case 1: y3 = "one": Case Else: y3 = "other": End Select
check y3, "one", "Select on one line"
Do While x3 < 3: x3 = x3 + 1: Loop
check x3, 3, "Do on one line"
For x3 = 1 To 2: Next
check x3, 3, "For on one line"
Let a = 41
check a, 41, "Let statement"
Public pubVar: pubVar = "pub"
Private privVar: privVar = "priv"
check pubVar & privVar, "pubpriv", "Public and Private at global level"
Public Const PUB_CONST = 3
check PUB_CONST * 2, 6, "Public Const"
Stop
Class PropExit
  Private m_v
  Public Property Get V()
    V = "early"
    If IsEmpty(m_v) Then Exit Property
    V = m_v
  End Property
End Class
Dim pe: Set pe = New PropExit
check pe.V, "early", "Exit Property"
Dim dynArr(): ReDim dynArr(3)
Erase dynArr
On Error Resume Next
Dim ub: ub = UBound(dynArr)
check Err.Number, 9, "Erase frees a dynamic array"
On Error GoTo 0
