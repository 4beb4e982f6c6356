' String functions.
check Len("hello"), 5, "Len"
ok IsNull(Len(Null)), "Len(Null)"
check Len(12345), 5, "Len of a number"
check Left("hello", 2), "he", "Left"
check Left("hi", 10), "hi", "Left past the end"
check Right("hello", 3), "llo", "Right"
check Mid("hello", 2, 3), "ell", "Mid"
check Mid("hello", 3), "llo", "Mid to the end"
check Mid("hello", 9), "", "Mid past the end"
check InStr("hello", "l"), 3, "InStr"
check InStr(4, "hello", "l"), 4, "InStr with start"
check InStr("hello", "z"), 0, "InStr not found"
check InStr("Hello", "h"), 0, "InStr binary"
check InStr(1, "Hello", "h", vbTextCompare), 1, "InStr text compare"
check InStr("abc", ""), 1, "InStr of empty string"
check InStrRev("hello", "l"), 4, "InStrRev"
check InStrRev("hello", "l", 3), 3, "InStrRev with start"
check Replace("a-b-c", "-", "+"), "a+b+c", "Replace"
check Replace("a-b-c", "-", "+", 1, 1), "a+b-c", "Replace with count"
check Replace("a-b-c", "-", "+", 3), "b+c", "Replace from start returns the rest"
check Replace("ABab", "a", "x", 1, -1, vbTextCompare), "xBxb", "Replace text compare"
check Trim("  x  "), "x", "Trim"
check LTrim("  x  "), "x  ", "LTrim"
check RTrim("  x  "), "  x", "RTrim"
check UCase("mIxEd"), "MIXED", "UCase"
check LCase("MiXeD"), "mixed", "LCase"
Dim parts: parts = Split("a,b,,c", ",")
check UBound(parts), 3, "Split count"
check parts(2), "", "Split keeps empty parts"
check Split("a b c")(1), "b", "Split on blanks by default"
check UBound(Split("a,b,c", ",", 2)), 1, "Split with a limit"
check Split("a,b,c", ",", 2)(1), "b,c", "Split limit keeps the rest"
check UBound(Split("", ",")), -1, "Split of an empty string"
check UBound(Split("aXbxc", "x", -1, vbTextCompare)), 2, "Split text compare"
check Join(Array("a", "b", "c"), "-"), "a-b-c", "Join"
check Join(Array("a", "b")), "a b", "Join with the default delimiter"
check Space(3), "   ", "Space"
check String(3, "ab"), "aaa", "String with a text"
check String(2, 65), "AA", "String with a code"
check StrComp("a", "b"), -1, "StrComp less"
check StrComp("b", "a"), 1, "StrComp greater"
check StrComp("A", "a", vbTextCompare), 0, "StrComp text"
check StrComp("A", "a"), -1, "StrComp binary"
check StrReverse("abc"), "cba", "StrReverse"
check Asc("A"), 65, "Asc"
check AscW("a"), 97, "AscW"
check Chr(66), "B", "Chr"
check ChrW(67), "C", "ChrW"
check Hex(255), "FF", "Hex"
check Hex(-1), "FFFF", "Hex of an Integer"
check Hex(CLng(-1)), "FFFFFFFF", "Hex of a Long"
check Oct(8), "10", "Oct"
Dim f: f = Filter(Array("apple", "banana", "cherry"), "an")
check UBound(f), 0, "Filter"
check f(0), "banana", "Filter match"
check UBound(Filter(Array("apple", "banana", "cherry"), "an", False)), 1, "Filter exclude"
check "abc" & vbCrLf & "d", "abc" & Chr(13) & Chr(10) & "d", "vbCrLf"
check Len(vbTab), 1, "vbTab"
On Error Resume Next
Dim x: x = Mid("abc", 0)
check Err.Number, 5, "Mid start 0"
Err.Clear
x = Left("abc", -1)
check Err.Number, 5, "Left negative"
Err.Clear
x = Asc("")
check Err.Number, 5, "Asc of empty string"
Err.Clear
x = Chr(300)
check Err.Number, 5, "Chr out of range"
On Error GoTo 0
check Escape("a b&c"), "a%20b%26c", "Escape"
check Unescape("a%20b%26c"), "a b&c", "Unescape"
check Unescape("%u0041"), "A", "Unescape %u"
' Appending to a variable that the right side changes.
Dim acc: acc = "ab"
Function Clobber()
  acc = 5
  Clobber = "x"
End Function
acc = acc & Clobber()
check acc, "abx", "the left side is read before the right side runs"
' Text is Windows-1252: ChrW and AscW map the code page's characters.
check Asc(ChrW(8364)), 128, "the euro sign is byte 0x80"
check AscW(Chr(128)), 8364, "and back"
check AscW(Chr(233)), 233, "Latin-1 range unchanged"
check ChrW(20013), "?", "characters outside the code page"
check InputBox("Name?", "T", "player1"), "player1", "InputBox answers its default"
