' Classes: members used before the class, default properties as values, chains, recursion, ByRef.
Dim r, o, x
Set o = New Later
o.Setup
check o.Total, 6, "class defined later, methods calling each other"
check o.Arr()(1), 2, "method result indexed"
check UBound(o.Arr()), 2, "UBound of a method result"
Class Later
  Private m_list
  Public Name
  Public Default Property Get Value() Value = "v:" & Name End Property
  Sub Setup()
    m_list = Array(1, 2, 3)
    Name = "later"
    Me.Name = Me.Name & "!"
  End Sub
  Function Arr() Arr = m_list End Function
  Function Total()
    Total = SumOf(m_list)
  End Function
  Private Function SumOf(a)
    Dim e: For Each e In a: SumOf = SumOf + e: Next
  End Function
  Function Depth(n) If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1) End Function
  Sub Bump(ByRef v) v = v + 1 End Sub
End Class
check o.Depth(5), 5, "recursive method"
x = 1
o.Bump x
check x, 2, "ByRef through a method"
check CStr(o), "v:later!", "default property as value"
check "x" & o, "xv:later!", "default property in concatenation"
r = o
check r, "v:later!", "assignment takes the default property"
Function Later2() Later2 = Array(5, 6) End Function
check Later2()(1), 6, "function result indexed"
With o
  .Name = "w"
  check .Value, "v:w", "With default"
End With
Dim e, cnt: cnt = 0
For Each e In Array(1, 2, 3, 4)
  If e = 3 Then Exit For
  cnt = cnt + 1
Next
check cnt, 2, "Exit For in For Each"
check e, 3, "For Each variable after Exit For"
Dim g: g = 10
Class UsesGlobal
  Function Get10() Get10 = g End Function
End Class
Dim ug: Set ug = New UsesGlobal
check ug.Get10(), 10, "class reads global"
Dim u
ok IsEmpty(u), "uninitialized is Empty"
check Len(123), 3, "Len of number"
check Len(Empty), 0, "Len Empty"
Dim dyn()
ReDim dyn(3)
check UBound(dyn), 3, "Dim () then ReDim"
Dim fixed(2)
On Error Resume Next
ReDim fixed(5)
check Err.Number, 10, "ReDim of fixed array"
Err.Clear
On Error GoTo 0
Class Holder
  Public items(3)
  Public Property Get Item(i) Set Item = items(i) End Property
End Class
Dim h: Set h = New Holder
Set h.items(1) = o
check h.Item(1).Name, "w", "chain through indexed property"
h.Item(1).Name = "chained"
check o.Name, "chained", "assign through a chain"
