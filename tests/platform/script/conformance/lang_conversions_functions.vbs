' Conversions: the C functions' rounding, text forms, and the errors of values they cannot take.
check CInt("1.5"), 2, "CInt of text rounds to even"
check CInt(-1.5), -2, "CInt negative half"
check CLng(-0.5), 0, "CLng -0.5"
check CInt(True), -1, "CInt True"
check CDbl(Empty), 0, "CDbl Empty"
check CStr(True), "True", "CStr True"
check CStr(False), "False", "CStr False"
check CBool(-1), True, "CBool -1"
check CBool(0.1), True, "CBool fraction"
check TypeName(CDate("1/2/2020")), "Date", "CDate text"
check CDate("1/2/2020 10:00 PM"), #1/2/2020 10:00:00 PM#, "CDate with time"
check CSng(1.5) * 2, 3, "CSng arithmetic"
check CCur("1.23456"), CCur(1.2346), "CCur rounds to 4 places"
check CStr(CCur(10)), "10", "CStr Currency whole"
check CLng("&HFF"), 255, "CLng hex text"
check CLng("&O17"), 15, "CLng octal text"
check Val_Missing, Empty, "undeclared"
On Error Resume Next
Dim x
x = CBool("yes"): check Err.Number, 13, "CBool of other text": Err.Clear
x = CStr(Null): check Err.Number, 94, "CStr Null": Err.Clear
x = CByte(-1): check Err.Number, 6, "CByte -1": Err.Clear
x = CInt(32768): check Err.Number, 6, "CInt 32768": Err.Clear
x = CLng(2147483648): check Err.Number, 6, "CLng overflow": Err.Clear
x = CDate("x"): check Err.Number, 13, "CDate of text": Err.Clear
x = CInt(Null): check Err.Number, 94, "CInt Null": Err.Clear
On Error GoTo 0
