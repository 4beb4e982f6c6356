' Statements: procedures, properties and classes on one line, and End after a statement.
Dim x
Sub s() x = true End Sub
s
check x, True, "one-line sub"
Function f() f = 3 End Function
check f(), 3, "one-line function"
Class C1 Public v End Class
Dim o: Set o = New C1: o.v = 4
check o.v, 4, "one-line class"
Sub s2()
  x = 1 End Sub
s2
check x, 1, "End Sub after statement"
Class C2
  Public x End Class
Class C3
  Function g()
    g = 0 End Function End Class
Set o = New C3
check o.g(), 0, "End Function End Class"
Class C4
  Property Get p() p = 7 End Property
End Class
Set o = New C4
check o.p, 7, "one-line property"
