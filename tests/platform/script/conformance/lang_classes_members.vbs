' Classes: several members to a line, array fields, keywords as names, properties with several parameters.
Class C
  Public a, b
  Public arr(3), arr2(5, 10)
  Private error, explicit, step
  Public Default Property Get Item(i) Item = arr(i) End Property
  Public Property Let Pair(i, j, v) arr2(i, j) = v End Property
  Public Property Get Pair(i, j) Pair = arr2(i, j) End Property
  Public Property Set Obj(i, v) Set arr(i) = v End Property
  Sub Init() error = 1: explicit = 2: step = 3 End Sub
  Function Sum() Sum = error + explicit + step End Function
End Class
Dim o: Set o = New C
o.a = 1: o.b = 2
check o.a + o.b, 3, "two fields on a line"
check UBound(o.arr), 3, "array field"
check UBound(o.arr2, 2), 10, "UBound of a member array, dimension 2"
o.arr(1) = "one"
check o.arr(1), "one", "element of a member array"
check o(1), "one", "default property get"
o.Pair(1, 2) = "p"
check o.Pair(1, 2), "p", "property let with several parameters"
Set o.Obj(2) = o
ok o.arr(2) Is o, "property set with several parameters"
o.Init
check o.Sum, 6, "keywords as field names"
