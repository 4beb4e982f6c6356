' Statements: Call with a parenthesized object or procedure expression.
Class C
  Public v
  Sub Method() v = 5 End Sub
  Function Me2() Set Me2 = Me End Function
End Class
Dim o: Set o = New C
Call (New C).Method()
Call o.Method()
check o.v, 5, "call method"
Dim got
Sub f(a) got = a End Sub
Call (((f))) ((3))
check got, 3, "Call with parenthesized procedure"
Call f((4))
check got, 4, "Call f((x))"
