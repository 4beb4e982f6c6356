' Arrays: assignment copies, fixed arrays' copies are dynamic, empty For Each, member arrays.
Dim x(2), y
x(0) = 1
y = x
y(0) = 2
check x(0), 1, "array assignment copies"
Function f(a) f = a End Function
Dim z: z = f(x)
z(1) = 5
ok IsEmpty(x(1)), "function result copies"
Function mk() Dim t(1): t(0) = "m": mk = t End Function
Dim q: q = x
q = mk()
check q(0), "m", "copy of fixed array is not fixed"
ReDim q(5)
check UBound(q), 5, "redim of copy"
Dim n: n = 0
Dim e: e = Array()
For Each y In e: n = n + 1: Next
check n, 0, "for each over empty array"
Dim d: ReDim d(-1)
For Each y In d: n = n + 1: Next
check n, 0, "for each over ReDim -1"
Class RegExp
  Public v
End Class
Dim re: Set re = New RegExp
check TypeName(re), "IRegExp2", "New RegExp is built-in"
Class H
  Public arr(2, 3)
  Public o(1)
End Class
Dim h1: Set h1 = New H
check UBound(h1.arr, 2), 3, "UBound of member"
h1.arr(1, 2) = 7
check h1.arr(1, 2), 7, "member element"
Set h1.o(0) = h1
ok h1.o(0) Is h1, "set member element"
Dim w: w = Array(1, Array(2, 3))
check w(1)(0), 2, "nested array"
