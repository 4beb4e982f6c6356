' Statements: ReDim declares, Const takes effect where its line never runs.
ReDim undeclared(3)
undeclared(2) = 5
check UBound(undeclared), 3, "redim declares"
check undeclared(2), 5, "redim declared element"
If False Then Const cc = "str"
check cc, "str", "const declared at compile time"
Sub p()
  If False Then Const lc = 4
  check lc, 4, "local const declared at compile time"
  ReDim la(2)
  check UBound(la), 2, "local redim"
End Sub
p
