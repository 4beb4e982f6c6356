' Classes: fields, methods, Property Get/Let/Set, Initialize/Terminate, Me, default members.
Dim log: log = ""
Class Counter
  Private m_count
  Public Name
  Private Sub Class_Initialize()
    m_count = 0
    Name = "counter"
    log = log & "init;"
  End Sub
  Private Sub Class_Terminate()
    log = log & "term;"
  End Sub
  Public Sub Add(n)
    m_count = m_count + n
  End Sub
  Public Property Get Count()
    Count = m_count
  End Property
  Public Property Let Count(v)
    If v < 0 Then Err.Raise 5
    m_count = v
  End Property
  Public Function Self()
    Set Self = Me
  End Function
  Public Function Twice()
    Twice = Me.Count * 2
  End Function
End Class

Dim c: Set c = New Counter
check log, "init;", "Class_Initialize ran"
c.Add 5
c.Add 2
check c.Count, 7, "Property Get"
c.Count = 10
check c.Count, 10, "Property Let"
check c.Twice(), 20, "Me inside a method"
ok c.Self() Is c, "Set Me"
check c.Name, "counter", "public field"
c.Name = "renamed"
check c.Name, "renamed", "public field assignment"
check TypeName(c), "Counter", "TypeName of an instance"
ok IsObject(c), "IsObject"
Set c = Nothing
check log, "init;term;", "Class_Terminate on the last release"

On Error Resume Next
Dim c2: Set c2 = New Counter
Dim v: v = c2.m_count
check Err.Number, 438, "private field is not reachable"
Err.Clear
c2.Count = -1
check Err.Number, 5, "error raised inside Property Let"
Err.Clear
Dim bad: Set bad = New NoSuchClass
check Err.Number, 506, "unknown class"
On Error GoTo 0

Class Holder
  Private m_obj
  Public Property Set Obj(o)
    Set m_obj = o
  End Property
  Public Property Get Obj()
    Set Obj = m_obj
  End Property
End Class
Dim h: Set h = New Holder
Set h.Obj = c2
ok h.Obj Is c2, "Property Set and object Property Get"

Class List
  Private items()
  Private n
  Private Sub Class_Initialize()
    n = 0
    ReDim items(3)
  End Sub
  Public Default Property Get Item(i)
    Item = items(i)
  End Property
  Public Property Let Item(i, v)
    items(i) = v
  End Property
  Public Sub Push(v)
    If n > UBound(items) Then ReDim Preserve items(n * 2)
    items(n) = v
    n = n + 1
  End Sub
  Public Property Get Count()
    Count = n
  End Property
End Class
Dim l: Set l = New List
Dim i
For i = 1 To 10
  l.Push i * i
Next
check l.Count, 10, "growing array field"
check l(3), 16, "default Property Get with an argument"
check l.Item(9), 100, "named Item"
l.Item(0) = "zero"
check l(0), "zero", "Property Let with an argument"

Class ListNode
  Public Value
  Public NextNode
End Class
Dim head, node, k
Set head = Nothing
For k = 1 To 3
  Set node = New ListNode
  node.Value = k
  Set node.NextNode = head
  Set head = node
Next
Dim total: total = 0
Set node = head
Do While Not node Is Nothing
  total = total + node.Value
  Set node = node.NextNode
Loop
check total, 6, "linked objects"

Class WithArray
  Public data(2)
End Class
Dim wa: Set wa = New WithArray
wa.data(1) = "b"
check wa.data(1), "b", "fixed array field"
check UBound(wa.data), 2, "array field bounds"

Class Secretive
  Private m_secret
  Private Function Hidden()
    Hidden = "hidden"
  End Function
  Public Function Reveal()
    m_secret = "s"
    Reveal = Me.Hidden() & Me.m_secret
    With Me
      Reveal = Reveal & .Hidden()
    End With
  End Function
End Class
Dim sec: Set sec = New Secretive
check sec.Reveal(), "hiddenshidden", "private members through Me"
On Error Resume Next
Dim leak: leak = sec.Hidden()
check Err.Number, 438, "private method from outside"
On Error GoTo 0
