' Classes: initialize/terminate, properties, default members, chains, ByRef and ByVal.
Class Counter
  Private m_count
  Public Name
  Private Sub Class_Initialize()
    m_count = 0
    Name = "c"
  End Sub
  Private Sub Class_Terminate()
    terminated = terminated + 1
  End Sub
  Public Property Get Count()
    Count = m_count
  End Property
  Public Property Let Count(v)
    m_count = v
  End Property
  Public Sub Add(ByVal n)
    m_count = m_count + n
  End Sub
  Public Function Clone()
    Set Clone = New Counter
    Clone.Count = m_count
  End Function
  Public Function Self()
    Set Self = Me
  End Function
End Class
Dim terminated: terminated = 0
Dim c: Set c = New Counter
c.Add 5
check c.Count, 5, "method and property"
c.Count = 10
check c.Count, 10, "property let"
check c.Clone().Count, 10, "clone"
check terminated, 1, "terminate on release of temp"
ok c.Self() Is c, "Me"
check TypeName(c), "Counter", "TypeName class"
Set c = Nothing
check terminated, 2, "terminate on Nothing"
With New Counter
  .Add 3
  check .Count, 3, "With New"
End With
Class WithDefault
  Public Default Function Greet(n) Greet = "hi " & n End Function
End Class
Dim w: Set w = New WithDefault
check w("x"), "hi x", "default function"
Class Node
  Public Value, NextNode
End Class
Dim head, n, i
Set head = Nothing
For i = 1 To 3
  Set n = New Node
  n.Value = i
  Set n.NextNode = head
  Set head = n
Next
Dim total: total = 0
Set n = head
Do While Not n Is Nothing
  total = total + n.Value
  Set n = n.NextNode
Loop
check total, 6, "linked list"
Sub ByRefTest(a) a = a + 1 End Sub
Dim v: v = 1
ByRefTest v
check v, 2, "byref"
ByRefTest (v)
check v, 2, "parens byval"
Call ByRefTest(v)
check v, 3, "call byref"
Set c = New Counter
c.Name = 1: ByRefTest c.Name
check c.Name, 1, "property passed byref is a copy"
Dim arr2(1): arr2(0) = 1
ByRefTest arr2(0)
check arr2(0), 2, "array element byref"
Function Fact(n)
  If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)
End Function
check Fact(10), 3628800, "recursion"
Function NoResult() End Function
ok IsEmpty(NoResult()), "no result empty"
Class P2
  Private v
  Property Get Val() Val = v End Property
  Property Let Val(x) v = x * 2 End Property
End Class
Dim p: Set p = New P2
p.Val = 4
check p.Val, 8, "property let default public"
Class Outer
  Public Inner
  Sub Class_Initialize() Set Inner = New Counter End Sub
End Class
Dim ou: Set ou = New Outer
ou.Inner.Add 2
check ou.Inner.Count, 2, "nested member chain"
ou.Inner.Count = 7
check ou.Inner.Count, 7, "nested let"
