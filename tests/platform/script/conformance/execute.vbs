' Execute, ExecuteGlobal, Eval.
Dim x: x = 1
Execute "x = x + 1"
check x, 2, "Execute at global level"
ExecuteGlobal "Function Made(): Made = ""made"": End Function"
check Made(), "made", "ExecuteGlobal defines a Function"
check Eval("x * 10"), 20, "Eval"
check Eval("x = 2"), True, "= in Eval compares"
Sub UsesLocals()
  Dim local: local = 5
  Execute "local = local * 2"
  check local, 10, "Execute sees the procedure's locals"
  check Eval("local + 1"), 11, "Eval sees the procedure's locals"
End Sub
UsesLocals
Dim i, total
For i = 1 To 3
  Execute "total = total + " & i
Next
check total, 6, "Execute in a loop"
On Error Resume Next
Execute "x = "
ok Err.Number >= 1001 And Err.Number < 1100, "syntax error in Execute"
Err.Clear
check Eval("1 +"), Empty, "syntax error in Eval"
ok Err.Number <> 0, "Eval syntax error is raised"
