' Error handling: where Resume Next resumes, Err after calls, error numbers of common faults.
Dim r, x
On Error Resume Next
Err.Raise 5
On Error Resume Next
check Err.Number, 0, "On Error Resume Next clears Err"
Function Boom() Boom = 1: Err.Raise 7: Boom = 2 End Function
x = 9
x = Boom()
check x, 9, "failed call keeps the target"
check Err.Number, 7, "error from the function"
Err.Clear
Sub Outer()
  r = "start"
  Inner
  r = r & "+after"
End Sub
Sub Inner()
  Err.Raise 8
  r = r & "+inner"
End Sub
Outer
check r, "start", "an error with no handler in the called procedures resumes after the call in the frame that has one"
check Err.Number, 8, "error number kept"
Err.Clear
Sub Handles()
  On Error Resume Next
  Err.Raise 9
  r = Err.Number
End Sub
Handles
check r, 9, "local handler"
On Error GoTo 0
On Error Resume Next
x = 1
x = x / 0: r = "same line continues"
check r, "same line continues", "next statement on the same line"
Err.Clear
Dim arr(1)
For Each x In 5
  r = "loop body"
Next
check Err.Number, 451, "For Each over a number"
Err.Clear
x = Nothing
check Err.Number, 91, "assign Nothing without Set"
Err.Clear
Set x = 5
check Err.Number, 424, "Set of a number"
Err.Clear
x = Array(1)(5)
check Err.Number, 9, "index past the end"
Err.Clear
Call NoSuchProc()
check Err.Number, 13, "undefined procedure"
Err.Clear
x = CLng("x")
check Err.Number, 13, "CLng of text"
Err.Clear
Err.Raise 1000
check Err.Description, "Unknown runtime error", "description of unknown number"
Err.Clear
x = Mid("abc", 0)
check Err.Number, 5, "Mid start 0"
Err.Clear
x = Left("abc", -1)
check Err.Number, 5, "Left negative"
Err.Clear
x = Chr(-1)
check Err.Number, 5, "Chr negative"
Err.Clear
Dim dd: Set dd = CreateObject("Scripting.Dictionary")
dd.Add "a", 1
dd.Add "a", 2
check Err.Number, 457, "duplicate key"
Err.Clear
x = dd.Item("missing")
ok IsEmpty(x), "missing key gives Empty"
check dd.Exists("missing"), True, "reading a missing key adds it"
