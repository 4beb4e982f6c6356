' Classes: computed properties, errors raised in properties, a growing stack, composition, objects in arrays and dictionaries.
Class Temp
  Private m_c
  Public Property Get Celsius() Celsius = m_c End Property
  Public Property Let Celsius(v)
    If v < -273.15 Then Err.Raise 5, "Temp", "below absolute zero"
    m_c = v
  End Property
  Public Property Get Fahrenheit() Fahrenheit = m_c * 9 / 5 + 32 End Property
  Public Property Let Fahrenheit(v) m_c = (v - 32) * 5 / 9 End Property
End Class
Dim t: Set t = New Temp
t.Celsius = 100
check t.Fahrenheit, 212, "computed property"
t.Fahrenheit = 32
check t.Celsius, 0, "property let computing another"
On Error Resume Next
t.Celsius = -300
check Err.Number, 5, "error raised in Property Let"
check Err.Source, "Temp", "its source"
check Err.Description, "below absolute zero", "its description"
check t.Celsius, 0, "value kept"
On Error GoTo 0
Class Stack
  Private items(), count
  Private Sub Class_Initialize() ReDim items(3): count = 0 End Sub
  Public Sub Push(v)
    If count > UBound(items) Then ReDim Preserve items(count * 2)
    items(count) = v: count = count + 1
  End Sub
  Public Function Pop() count = count - 1: Pop = items(count) End Function
  Public Property Get Size() Size = count End Property
End Class
Dim s: Set s = New Stack
Dim i: For i = 1 To 10: s.Push i: Next
check s.Size, 10, "stack grows"
check s.Pop(), 10, "pop"
check s.Pop() + s.Pop(), 17, "pops in an expression"
Class Shape
  Public Name
  Public Function Describe() Describe = Name & " with area " & Area() End Function
  Public Function Area() Area = 0 End Function
End Class
Class Sq
  Private base
  Public Side
  Private Sub Class_Initialize() Set base = New Shape: base.Name = "square" End Sub
  Public Function Area() Area = Side * Side End Function
  Public Function Describe() Describe = base.Name & " with area " & Area() End Function
End Class
Dim q: Set q = New Sq: q.Side = 3
check q.Describe(), "square with area 9", "composition"
Dim objs: objs = Array(New Sq, New Shape)
check TypeName(objs(0)), "Sq", "objects in an array"
objs(0).Side = 2
check objs(0).Area(), 4, "member of an array element"
Dim dict: Set dict = CreateObject("Scripting.Dictionary")
dict.Add "sq", New Sq
dict("sq").Side = 5
check dict("sq").Area(), 25, "member of a dictionary item"
Set dict("other") = New Shape
check TypeName(dict("other")), "Shape", "Set of a dictionary item"
