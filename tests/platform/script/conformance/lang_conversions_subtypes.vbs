' Conversions and operators: result subtypes, number printing, Null and Empty, overflow widening.
' more probes
Dim r, i
' Array functions
Dim a: a = Array(1, "two", 3.5)
check TypeName(a(1)), "String", "array element types"
check UBound(a), 2, "UBound"
ReDim b(2, 2)
check UBound(b, 2), 2, "redim 2d"
' String functions edge cases
check Left("abc", 10), "abc", "Left past end"
check Mid("abc", 5), "", "Mid past end"
check InStr("", "a"), 0, "InStr empty"
check InStr("abc", ""), 1, "InStr empty find"
ok IsNull(InStr(Null, "a")), "InStr Null"
check Len(Null & ""), 0, "Len of Null concat"
ok IsNull(Len(Null)), "Len Null"
check LCase(Empty), "", "LCase Empty"
check Replace("abc", "", "x"), "abc", "Replace empty find"
check CStr(CDbl("1e3")), "1000", "CStr of 1e3"
check CStr(123456789012345), "123456789012345", "CStr big integer double"
check CStr(1234567890123456), "1.23456789012346E+15", "CStr 16 digits"
check CStr(0.0001), "0.0001", "CStr small"
check CStr(0.00001), "1E-05", "CStr 1e-5"
check CStr(-0.5), "-0.5", "CStr negative"
check CStr(CSng(1.1)), "1.1", "CStr single"
check CStr(CCur(1.23456)), "1.2346", "CStr currency"
check 7 \ 2.5, 3, "int div rounds operands"
check 8 Mod 2.5, 0, "Mod rounds operands (2.5 -> 2)"
check TypeName(CLng(1) * CInt(2)), "Long", "Long * Integer"
check TypeName(CByte(1) * 1.5), "Double", "Byte * Double"
check TypeName(#1/1/2000# + 1), "Date", "Date + number"
check TypeName(#1/2/2000# - #1/1/2000#), "Double", "Date - Date"
check #1/2/2000# - #1/1/2000#, 1, "Date difference"
check TypeName(CCur(1) * 2), "Currency", "Currency * Integer"
check TypeName(1 + "1"), "Double", "Integer + numeric string"
check TypeName("1" * "2"), "Double", "string * string"
check TypeName(True * 1), "Integer", "Boolean * Integer"
check TypeName(-True), "Integer", "negated Boolean"
check TypeName(Abs(-1)), "Integer", "Abs keeps type"
check TypeName(Int(1.5)), "Double", "Int of Double"
check TypeName(Int(CInt(1))), "Integer", "Int of Integer"
check TypeName(Fix("1.5")), "Double", "Fix of string"
check TypeName(Len("a")), "Long", "Len is Long"
check TypeName(Asc("a")), "Integer", "Asc is Integer"
check TypeName(Sgn(-2.5)), "Integer", "Sgn is Integer"
check TypeName(UBound(a)), "Long", "UBound is Long"
check TypeName(InStr("a", "a")), "Long", "InStr is Long"
check TypeName(Year(Now)), "Integer", "Year is Integer"
check TypeName(Now), "Date", "Now"
check TypeName(Date), "Date", "Date"
check TypeName(Time), "Date", "Time"
check TypeName(CBool(1)), "Boolean", "CBool"
check TypeName(2 ^ 2), "Double", "^ is Double"
check TypeName(-2147483648), "Double", "2147483648 is a Double literal"
check TypeName(&h8000), "Integer", "&h8000 integer"
check &h8000, -32768, "&h8000 value"
check TypeName(&h7FFFFFFF), "Long", "&h7FFFFFFF"
check &H80000000, -2147483648, "&H80000000"
check &O777, 511, "octal"
check 1.5E+3, 1500, "exponent plus"
check 2E-2, 0.02, "exponent minus"
check TypeName(1E2), "Double", "exponent literal is Double"
check TypeName(.5), "Double", "leading dot literal"
' Comparisons
ok "abc" < "abd", "string less"
ok "Z" < "a", "binary compare"
ok Empty = 0, "Empty = 0"
ok Empty = "", "Empty = empty string"
ok IsNull(Null <> 1), "Null <> 1"
ok 1 = 1.0, "integer equals double"
ok CDbl(1) = CSng(1), "double equals single"
Dim o1, o2: Set o1 = CreateObject("Scripting.Dictionary"): Set o2 = o1
ok o1 Is o2, "Is same object"
' String comparisons with StrComp and Option Compare
check StrComp("abc", "ABC", vbTextCompare), 0, "StrComp text"
check StrComp("abc", "ABC", vbBinaryCompare), 1, "StrComp binary"
ok IsNull(StrComp(Null, "a")), "StrComp Null"
' Logical with Null
ok IsNull(Null And True), "Null And True"
check Null And False, False, "Null And False"
check Null Or True, True, "Null Or True"
ok IsNull(Null Or False), "Null Or False"
ok IsNull(Not Null), "Not Null"
' Integer overflow
On Error Resume Next
r = CInt(32767) + CInt(1)
check TypeName(r), "Long", "Integer add widens"
Err.Clear
r = 2147483647 + 1
check TypeName(r), "Double", "Long add widens"
Err.Clear
r = CLng(2147483647) * 2
check TypeName(r), "Double", "Long multiply widens"
Err.Clear
r = CByte(255) + 1
check TypeName(r), "Integer", "Byte add widens"
On Error GoTo 0
