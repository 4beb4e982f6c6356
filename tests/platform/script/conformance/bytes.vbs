' Byte-string functions: positions and lengths count bytes of the UTF-16 form, two a character.
check LenB("abc"), 6, "LenB counts two bytes a character"
check LenB(""), 0, "LenB of an empty text"
ok IsNull(LenB(Null)), "LenB(Null) is Null"
check MidB("abcdef", 3, 4), "bc", "MidB on whole characters"
check LeftB("abcdef", 4), "ab", "LeftB"
check RightB("abcdef", 4), "ef", "RightB"
check InStrB("abcdef", "cd"), 5, "InStrB answers a byte position"
check InStrB(6, "abcabc", "a"), 7, "InStrB from a start"
check InStrB(1, "abcABC", "C", vbTextCompare), 5, "InStrB text compare"
' The usual byte walk: every other byte of an ASCII text is 0.
Dim s, i, low, high
s = "Nivora"
For i = 1 To LenB(s) Step 2
  low = low & Chr(AscB(MidB(s, i, 1)))
  high = high + AscB(MidB(s, i + 1, 1))
Next
check low, s, "low bytes give the text back"
check high, 0, "high bytes of ASCII are 0"
check AscB(MidB(ChrW(8364), 2, 1)), &H20, "the euro sign's high byte"
On Error Resume Next
s = MidB("abc", 0)
check Err.Number, 5, "MidB start 0"
Err.Clear
s = LeftB("abc", -1)
check Err.Number, 5, "LeftB negative length"
Err.Clear
