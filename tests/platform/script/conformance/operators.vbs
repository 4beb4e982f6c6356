' Operators: precedence, result subtypes, overflow widening, Null and Empty propagation.
check 2 + 3 * 4, 14, "* before +"
check -2 ^ 2, 4, "unary minus before ^"
check 2 ^ -1, 0.5, "unary minus after ^"
check 2 ^ 3 ^ 2, 64, "^ is left-associative"
check 7 \ 2, 3, "integer division"
check -7 \ 2, -3, "integer division truncates"
check 7 Mod 3, 1, "Mod"
check -7 Mod 3, -1, "Mod takes the dividend's sign"
check 5.5 Mod 2, 0, "Mod rounds 5.5 to 6 first"
check 10 \ 4 * 2, 1, "* before \"
check 1 + 2 & 3, "33", "+ before &"
check 2 * 3 Mod 4, 2, "Mod after *"
check TypeName(1 + 1), "Integer", "Integer + Integer"
check TypeName(32767 + 1), "Long", "Integer overflow widens to Long"
check 32767 + 1, 32768, "widened value"
check TypeName(2147483647 + 1), "Double", "Long overflow widens to Double"
check TypeName(-32768), "Long", "-32768 is a negated Long literal"
check TypeName(1 / 2), "Double", "/ gives Double"
check TypeName(CByte(200) + CByte(50)), "Byte", "Byte + Byte"
check TypeName(CByte(200) + CByte(100)), "Integer", "Byte overflow widens"
check TypeName(1.5 + 1), "Double", "Double + Integer"
check TypeName(CSng(1.5) + 1), "Single", "Single + Integer"
check TypeName(CSng(1.5) + CLng(1)), "Double", "Single + Long"
check TypeName(CCur(1.5) + 1), "Currency", "Currency + Integer"
check TypeName(True + True), "Integer", "Boolean + Boolean"
check True + True, -2, "True is -1"
check TypeName(Empty + Empty), "Integer", "Empty + Empty"
check "1" + "2", "12", "+ of two strings concatenates"
check "1" + 2, 3, "+ of a numeric string and a number adds"
check TypeName("1" + 2), "Double", "string operand becomes Double"
check 3 & 4, "34", "& converts numbers"
check "a" & Null, "a", "& treats Null as empty"
ok IsNull(Null & Null), "Null & Null is Null"
ok IsNull(1 + Null), "Null propagates through +"
ok IsNull(Null * 3), "Null propagates through *"
ok IsNull(-Null), "Null propagates through unary minus"
check Empty & "x", "x", "Empty as text"
check Empty + 5, 5, "Empty as number"
check &HFF, 255, "hex literal"
check &HFFFF, -1, "4-digit hex literal is an Integer"
check &HFFFF&, 65535, "& forces Long"
check &O17, 15, "octal literal"
check &H7FFFFFFF, 2147483647, "long hex"
check 1E3, 1000, "exponent literal"
check .5 + .5, 1, "leading-dot literal"

' Comparisons
ok 1 < 2, "1 < 2"
ok "a" < "b", "string compare"
ok "A" < "a", "binary compare: upper case first"
ok Not ("abc" = "ABC"), "binary compare is case-sensitive"
ok "10" = 10, "string literal against number literal"
Dim s: s = "10"
ok s = 10, "string variable against number literal converts"
Dim n: n = 10
ok n = "10", "number variable against string literal"
ok Not (s = n), "two variables: a number never equals a string"
ok n < s, "two variables: the number is less"
ok IsNull(Null = Null), "Null = Null is Null"
ok IsNull(1 < Null), "comparisons with Null give Null"
ok Empty = 0, "Empty = 0"
ok Empty = "", "Empty = empty string"
ok #1/2/2020# > #1/1/2020#, "dates compare"

' Logical and bitwise
check True And False, False, "And"
check True Or False, True, "Or"
check True Xor True, False, "Xor"
check True Eqv True, True, "Eqv"
check False Imp False, True, "Imp"
check 12 And 10, 8, "bitwise And"
check 12 Or 3, 15, "bitwise Or"
check 5 Xor 1, 4, "bitwise Xor"
check Not 0, -1, "Not 0"
check TypeName(Not 0), "Integer", "Not keeps Integer"
check Not True, False, "Not True"
ok Not 1 = 2, "Not is looser than ="
check False And Null, False, "False And Null"
ok IsNull(True And Null), "True And Null is Null"
check True Or Null, True, "True Or Null"
ok IsNull(False Or Null), "False Or Null is Null"
ok IsNull(Not Null), "Not Null"

' Is
Dim o1, o2: Set o1 = CreateObject("Scripting.Dictionary"): Set o2 = o1
ok o1 Is o2, "same object"
ok Not (o1 Is CreateObject("Scripting.Dictionary")), "different objects"
Dim nada: Set nada = Nothing
ok nada Is Nothing, "Nothing Is Nothing"

' Errors
On Error Resume Next
Dim r
r = 1 / 0
check Err.Number, 11, "division by zero"
Err.Clear
r = 1 \ 0
check Err.Number, 11, "integer division by zero"
Err.Clear
r = 5 Mod 0
check Err.Number, 11, "Mod by zero"
Err.Clear
r = "abc" + 1
check Err.Number, 13, "non-numeric string in +"
Err.Clear
r = CInt(40000)
check Err.Number, 6, "CInt overflow"
Err.Clear
r = 1E308 * 10
check Err.Number, 6, "Double overflow"
Err.Clear
r = 0 / 0
check Err.Number, 6, "0/0 is Overflow"
