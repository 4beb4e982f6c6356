' Statements and operators: loop forms, If forms, With, continuation, precedence.
Dim a, b, i, r
' Do variants
i = 0: Do: i = i + 1: Loop Until i >= 3
check i, 3, "Do Loop Until"
i = 0: Do Until i = 2: i = i + 1: Loop
check i, 2, "Do Until"
i = 0: Do: i = i + 1: If i = 4 Then Exit Do
Loop
check i, 4, "Exit Do"
i = 0: While i < 5: i = i + 1: Wend
check i, 5, "While Wend"
' nested for with exit
r = 0
For a = 1 To 3
  For b = 1 To 3
    If b = 2 Then Exit For
    r = r + 1
  Next
Next
check r, 3, "Exit For inner"
' For Each with dictionary
Dim d: Set d = CreateObject("Scripting.Dictionary")
d.Add "x", 1: d.Add "y", 2
r = ""
For Each a In d: r = r & a: Next
check r, "xy", "For Each dictionary keys"
For Each a In d.Items: r = r & a: Next
check r, "xy12", "For Each Items"
' If forms
If a = 2 Then r = "two" Else r = "other"
check r, "two", "one-line if else"
If a = 3 Then
  r = 3
ElseIf a = 2 Then
  r = 2
Else
  r = 0
End If
check r, 2, "ElseIf"
If a = 2 Then r = "x": b = "y"
check b, "y", "one-line If with two statements"
If a = 3 Then r = "x": b = "z"
check b, "y", "one-line If false skips all"
If a = 2 Then
ElseIf a = 3 Then
End If
' Select on strings
Select Case "b"
  Case "a", "b": r = "ab"
  Case Else: r = "else"
End Select
check r, "ab", "Case list"
' With nested
Set d = CreateObject("Scripting.Dictionary")
With d
  .Add "k", "v"
  check .Item("k"), "v", "With member call"
  check .Count, 1, "With property"
End With
' Colon and comment forms
a = 1 ' comment
a = 2: ' comment after colon
check a, 2, "comment after colon"
' line continuation inside call args
r = Join(Array("a", _
  "b"), "")
check r, "ab", "continuation in args"
' string with & concat without spaces
r = "a"&"b"
check r, "ab", "concat without spaces"
r = a&b
check r, "2y", "concat names without spaces"
' Exit Sub / Function
Function ef(x)
  ef = 1
  If x Then Exit Function
  ef = 2
End Function
check ef(True), 1, "Exit Function"
' Call statement forms
Sub noargs() r = "called" End Sub
Call noargs
check r, "called", "Call without parens"
Call noargs()
noargs()
' Option Explicit mid-file is an error, skip
' Nested function call as statement arguments
Sub two(x, y) r = x & y End Sub
two "a", "b"
check r, "ab", "two args"
two ("a"), ("b")
check r, "ab", "two args parens"
' Erase
Dim ea(3): ea(1) = 5
Erase ea
ok IsEmpty(ea(1)), "Erase fixed array clears"
Dim dyn(): ReDim dyn(2): dyn(0) = 1
ReDim Preserve dyn(4)
check dyn(0), 1, "ReDim Preserve"
check UBound(dyn), 4, "ReDim Preserve size"
Erase dyn
On Error Resume Next
r = UBound(dyn)
check Err.Number, 9, "UBound of erased dynamic array"
On Error GoTo 0
' multi-dimensional
Dim m(2, 3)
m(1, 2) = "x"
check m(1, 2), "x", "2D"
check UBound(m, 1), 2, "UBound dim 1"
check UBound(m, 2), 3, "UBound dim 2"
ReDim md(1, 1)
md(1, 1) = 4
ReDim Preserve md(1, 3)
check md(1, 1), 4, "ReDim Preserve last dim"
' Set with function results
Function GetD() Set GetD = CreateObject("Scripting.Dictionary") End Function
Set d = GetD()
check TypeName(d), "Dictionary", "Set from function"
' Is Nothing
Dim nn: Set nn = Nothing
ok nn Is Nothing, "Is Nothing"
' Arithmetic assignment chains
a = 5: a = a - -1
check a, 6, "minus minus"
check 2 - - 2, 4, "binary minus unary minus"
check - - 2, 2, "double negation"
check Not Not True, True, "Not Not"
check 1 + + 1, 2, "unary plus"
check 0 + ((1 < 2) = True), -1, "comparison result compare"
check 5 Mod 3 * 2, 5, "Mod lower than *"
check 2 ^ 2 * 3, 12, "^ before *"
check 2 * 3 ^ 2, 18, "^ before * right"
check -2 ^ 3, -8, "negative cube"
check 1 = 1 And 2 = 2, True, "and of comparisons"
check Not 1 = 2, True, "Not lower than ="
check 1 Or 2 And 0, 1, "And before Or"
check True Xor True Or True, False, "Or before Xor"
check 3 Eqv 5, -7, "Eqv bitwise"
check 0 Imp 0, -1, "Imp"
check "a" < "b" = True, True, "comparisons left to right"
