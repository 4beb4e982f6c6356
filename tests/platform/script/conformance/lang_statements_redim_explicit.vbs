' Statements: ReDim declares its array even under Option Explicit.
Option Explicit
ReDim undecl(2)
undecl(1) = 1
check UBound(undecl), 2, "ReDim declares under Option Explicit"
Sub InProc()
  ReDim loc(1)
  loc(0) = 5
  check loc(0), 5, "ReDim declares a local under Option Explicit"
End Sub
InProc
