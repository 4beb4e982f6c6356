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
