' Procedures and classes: user procedures and methods named like built-ins, members named like keywords.
Dim logged
Sub Log(msg) logged = logged & msg End Sub
Log "a"
Call Log("b")
check logged, "ab", "user Sub named like a built-in"
Function Max(a, b) If a > b Then Max = a Else Max = b End Function
check Max(3, 4), 4, "user Function Max"
Function Trim(s) Trim = "[" & s & "]" End Function
check Trim(" x "), "[ x ]", "user Function overriding a built-in"
Class Helper
  Function Round(x) Round = "r" & x End Function
  Function Use() Use = Round(2) End Function
End Class
Dim h: Set h = New Helper
check h.Use(), "r2", "method named like a built-in, called from its class"
check h.Round(1), "r1", "method named like a built-in"
Dim o: Set o = CreateObject("Scripting.Dictionary")
o.Add "End", 1
check o.Item("End"), 1, "keyword-like key"
Class KW
  Public [Class], Type, Name
End Class
Dim k: Set k = New KW
k.Type = "t": k.Name = "n"
check k.Type & k.Name, "tn", "members named Type and Name"
With k
  .Type = "w"
  check .Type, "w", "With member named Type"
End With
Dim x: x = 1.
check x, 1, "trailing dot number"
check #2020-01-02 10:00:00# > #2020-01-02#, True, "ISO date time literal"
Dim i, s: s = ""
For i = 1 To 2: s = s & i: Next i
check s, "12", "Next with name"
If s = "12" Then s = "x" End If
check s, "x", "one-line If ending with End If"
Randomize Timer
Select Case s
  ' comment between Select and Case

  Case "x"
    s = "case x"
End Select
check s, "case x", "comment and blank line before Case"
