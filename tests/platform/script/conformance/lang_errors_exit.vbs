' Error handling: Exit Sub and Exit Function clear Err, a plain return keeps it.
On Error Resume Next
Function ExitsAfterError()
  On Error Resume Next
  Err.Raise 5
  ExitsAfterError = 1
  Exit Function
End Function
Dim x: x = ExitsAfterError()
check x, 1, "resumed inside the function"
check Err.Number, 0, "Exit Function clears Err"
Sub SubExits()
  On Error Resume Next
  Err.Raise 6
  Exit Sub
End Sub
SubExits
check Err.Number, 0, "Exit Sub clears Err"
Function NoExit()
  On Error Resume Next
  Err.Raise 7
  NoExit = 2
End Function
x = NoExit()
check x, 2, "resume inside"
check Err.Number, 7, "Err kept after a normal return"
Err.Clear
Function Propagates()
  Propagates = 3
  Err.Raise 8
  Propagates = 4
End Function
x = Propagates()
check x, 2, "error without a handler in the function: the assignment is skipped"
check Err.Number, 8, "the caller's handler records it"
