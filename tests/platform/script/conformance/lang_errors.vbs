' Error handling: Err properties, Resume Next across calls, error numbers of common faults.
On Error Resume Next
Dim x: x = 1 / 0
check Err.Number, 11, "division by zero"
check Err.Description, "Division by zero", "description"
check Err.Source, "Microsoft VBScript runtime error", "source"
Err.Clear
check Err.Number, 0, "Clear"
Err.Raise 5
check Err.Number, 5, "Raise"
check Err.Description, "Invalid procedure call or argument", "raised description"
Err.Clear
Err.Raise vbObjectError + 1, "src", "desc"
check Err.Number, vbObjectError + 1, "custom"
check Err.Source, "src", "custom source"
check Err.Description, "desc", "custom description"
On Error GoTo 0
check Err.Number, 0, "On Error GoTo 0 clears"
Sub Fails() Err.Raise 9 End Sub
Sub Caller()
  On Error Resume Next
  Fails
  check Err.Number, 9, "error from callee caught in caller"
  Err.Clear
End Sub
Caller
Function Inner()
  On Error Resume Next
  Inner = 1
  Err.Raise 6
  Inner = 2
End Function
check Inner(), 2, "resume next inside function"
check Err.Number, 6, "err kept after function returns"
Err.Clear
On Error Resume Next
Dim arr(2)
arr(5) = 1
check Err.Number, 9, "subscript out of range"
Err.Clear
Dim o: o.Foo
check Err.Number, 424, "object required"
Err.Clear
Set o = CreateObject("Scripting.Dictionary")
o.NoSuch
check Err.Number, 438, "no such method"
Err.Clear
x = CInt("abc")
check Err.Number, 13, "type mismatch"
Err.Clear
x = CInt(40000)
check Err.Number, 6, "overflow"
Err.Clear
UndefinedSub 1
check Err.Number, 13, "undefined sub is type mismatch"
Err.Clear
If 1 / 0 Then check 1, 1, "resume into then branch"
Err.Clear
x = 5
x = 1 / 0
check x, 5, "failed assignment keeps value"
Err.Clear
Dim ed: Set ed = Err
On Error GoTo 0
