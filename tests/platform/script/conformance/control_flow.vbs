' If, Select Case, loops and Exit.
Dim x, s, i, j
x = 5
If x > 3 Then s = "big" Else s = "small"
check s, "big", "one-line If with Else"
If x > 10 Then s = "huge"
check s, "big", "one-line If without Else"
If x = 5 Then s = "a": s = s & "b" Else s = "c"
check s, "ab", "several statements in a one-line If"
If x = 1 Then
  s = "one"
ElseIf x = 5 Then
  s = "five"
Else
  s = "other"
End If
check s, "five", "ElseIf"
If x = 1 Then
  s = "one"
Else
  s = "not one"
End If
check s, "not one", "block Else"
If x Then s = "truthy"
check s, "truthy", "number as condition"
If Null Then s = "null" Else s = "null is false"
check s, "null is false", "Null condition"

Select Case x
  Case 1, 2, 3
    s = "low"
  Case 4 To 6
    s = "mid"
  Case Else
    s = "high"
End Select
check s, "mid", "Case range"
Select Case "b"
  Case "a": s = "A"
  Case "b": s = "B"
End Select
check s, "B", "Case on strings with colons"
Select Case 10
  Case Is < 5: s = "lt"
  Case Is >= 10: s = "ge"
End Select
check s, "ge", "Case Is"
s = "none"
Select Case 99
  Case 1: s = "one"
End Select
check s, "none", "no Case matches"
Select Case 3
  Case 1, 3, 5: s = "odd"
  Case 3: s = "second"
End Select
check s, "odd", "first matching Case wins"

s = ""
For i = 1 To 3
  s = s & i
Next
check s, "123", "For"
check i, 4, "counter after For"
s = ""
For i = 10 To 1 Step -3
  s = s & i & ","
Next
check s, "10,7,4,1,", "negative Step"
s = ""
For i = 0 To 1 Step 0.25
  s = s & i & " "
Next
check s, "0 0.25 0.5 0.75 1 ", "fractional Step"
s = ""
For i = 1 To 0
  s = "ran"
Next
check s, "", "empty For range"
s = ""
For i = 1 To 10
  If i = 4 Then Exit For
  s = s & i
Next
check s, "123", "Exit For"
For i = 1 To 3
  For j = 1 To 3
    If j = 2 Then Exit For
  Next
Next
check i & j, "42", "Exit For leaves the inner loop only"
s = ""
For i = 1 To 5
  i = i + 1
  s = s & i
Next
check s, "246", "counter changed in the body"

Dim arr: arr = Array(1, 2, 3)
s = 0
For Each x In arr
  s = s + x
Next
check s, 6, "For Each over an array"

i = 0
Do While i < 5
  i = i + 1
Loop
check i, 5, "Do While"
i = 0
Do Until i >= 3
  i = i + 1
Loop
check i, 3, "Do Until"
i = 10
Do
  i = i + 1
Loop While i < 5
check i, 11, "Loop While runs once"
i = 0
Do
  i = i + 1
  If i = 7 Then Exit Do
Loop
check i, 7, "Exit Do"
i = 0
Do
  i = i + 1
Loop Until i = 4
check i, 4, "Loop Until"
i = 0
While i < 3
  i = i + 1
Wend
check i, 3, "While...Wend"
i = 0
Do While True
  Do While True
    i = i + 1
    Exit Do
  Loop
  If i >= 3 Then Exit Do
Loop
check i, 3, "nested Exit Do"
