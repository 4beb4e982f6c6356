' The Err object, On Error Resume Next across calls, Err.Raise.
On Error Resume Next
Dim x
x = 1 / 0
check Err.Number, 11, "Err.Number"
check Err.Description, "Division by zero", "Err.Description"
Err.Clear
check Err.Number, 0, "Err.Clear"
check Err.Description, "", "Err.Clear empties the description"

Sub Fails()
  Dim a: a = 1 / 0
  x = "not reached"
End Sub
x = "before"
Fails
check Err.Number, 11, "error inside a called Sub reaches the caller's handler"
check x, "before", "the rest of the Sub did not run"
Err.Clear

Sub Handles()
  On Error Resume Next
  Dim a: a = 1 / 0
  x = "handled inside"
End Sub
Handles
check x, "handled inside", "the Sub's own handler"

Err.Raise 1000, "MySource", "My description"
check Err.Number, 1000, "Err.Raise number"
check Err.Source, "MySource", "Err.Raise source"
check Err.Description, "My description", "Err.Raise description"
Err.Clear
Err.Raise 13
check Err.Description, "Type mismatch", "Err.Raise takes the standard description"
Err.Clear
Err.Raise vbObjectError + 5
check Err.Number, vbObjectError + 5, "vbObjectError"
Err.Clear

' Resume Next goes on with the next statement, even inside If.
Dim flag: flag = "no"
If 1 / 0 = 1 Then flag = "then branch ran"
check flag, "then branch ran", "Resume Next enters the If after a failed condition"
Err.Clear

On Error GoTo 0
check Err.Number, 0, "On Error GoTo 0 clears Err"

Function Checked(v)
  On Error Resume Next
  Checked = CLng(v)
  If Err.Number <> 0 Then Checked = -1
End Function
check Checked("12"), 12, "handler in a Function, no error"
check Checked("zz"), -1, "handler in a Function, error"

Err.Number = 5
check Err.Number, 5, "Err.Number can be set"
Dim en: en = Err
check en, 5, "Err's default property is Number"
Err.Clear

On Error Resume Next
Dim undefinedObj
undefinedObj.Foo
check Err.Number, 424, "member of a non-object"
Err.Clear
Dim dict: Set dict = CreateObject("Scripting.Dictionary")
dict.NoSuchMethod
check Err.Number, 438, "unknown member"
Err.Clear
Set x = 5
check Err.Number, 424, "Set of a non-object"
Err.Clear
Dim o: Set o = CreateObject("No.Such.Thing")
check Err.Number, 429, "unknown ProgID"
Err.Clear
Function Deep(n)
  Deep = Deep(n + 1)
End Function
Deep 1
check Err.Number, 28, "runaway recursion is Out of stack space"
