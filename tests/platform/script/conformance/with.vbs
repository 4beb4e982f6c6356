' With blocks.
Class Box
  Public W, H
  Public Inner
  Public Function Area(): Area = W * H: End Function
End Class
Dim b: Set b = New Box
With b
  .W = 2
  .H = 3
  check .Area(), 6, "method inside With"
  Set .Inner = New Box
  With .Inner
    .W = 10
  End With
  check .Inner.W, 10, "nested With"
End With
check b.W, 2, "fields set inside With"
Dim d: Set d = CreateObject("Scripting.Dictionary")
With d
  .Add "a", 1
  .Add "b", 2
  check .Count, 2, "With on a host object"
End With
