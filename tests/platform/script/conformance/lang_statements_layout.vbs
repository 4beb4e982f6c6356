' Statements and operators: continued one-line If, Else followed by If, ElseIf inline, fluent calls, associativity.
Dim x, y, r
x = 1
If x = 1 Then _
  y = "continued"
check y, "continued", "one-line If continued on the next line"
If x = 2 Then
  r = "a"
Else If x = 1 Then
    r = "nested"
  End If
End If
check r, "nested", "Else followed by a block If"
If x = 2 Then
  r = "two"
ElseIf x = 1 Then r = "elseif inline"
End If
check r, "elseif inline", "ElseIf with its statement on the line"
Select Case x
Case 1
  r = "one"
Case 2
  r = "two"
End Select
check r, "one", "Case at the Select's indentation"
Dim arr(2): arr(0) = 1: arr(1) = 2: arr(2) = 3
r = 0
Dim e
For Each e In arr
  r = r + e
Next
check r, 6, "For Each over a fixed array"
x = 5 : ' comment after colon
check x, 5, "colon then comment"
Class C
  Public v
  Public Function SetV(n) v = n: Set SetV = Me End Function
End Class
Dim cc: Set cc = New C
check cc.SetV(1).SetV(2).v, 2, "fluent calls"
Dim s: s = "a,b;c"
check UBound(Split(Replace(s, ";", ","), ",")), 2, "nested calls in arguments"
check Len("abc" & 12), 5, "Len of concatenation"
check "x" & -1, "x-1", "concatenate negative number"
check 2 & 3 + 4, "27", "+ before &"
check 10 - 2 - 3, 5, "left associative minus"
check 2 * 3 / 4, 1.5, "left associative * /"
check 100 / 10 / 2, 5, "left associative /"
check 2 ^ 3 * 2, 16, "^ before *"
check (2 + 3) * 4, 20, "parentheses"
check -(2 + 3), -5, "negated parentheses"
check Not (1 > 2) And (2 > 1), True, "Not with parentheses and And"
