' Arrays: Dim, ReDim [Preserve], Erase, multi-dimensional, copies on assignment, bounds.
Dim a(4)
check UBound(a), 4, "Dim with a bound"
check LBound(a), 0, "lower bound is 0"
a(0) = "x": a(4) = 5
check a(0) & a(4), "x5", "elements"
ok IsEmpty(a(2)), "elements start Empty"
Dim m(2, 3)
m(2, 3) = "corner"
check m(2, 3), "corner", "two dimensions"
check UBound(m, 1), 2, "UBound of dimension 1"
check UBound(m, 2), 3, "UBound of dimension 2"
Dim dyn()
ReDim dyn(2)
dyn(0) = "a": dyn(1) = "b": dyn(2) = "c"
ReDim Preserve dyn(4)
check dyn(1), "b", "ReDim Preserve keeps elements"
check UBound(dyn), 4, "ReDim Preserve grows"
ReDim Preserve dyn(1)
check UBound(dyn), 1, "ReDim Preserve shrinks"
ReDim dyn(1)
ok IsEmpty(dyn(0)), "ReDim without Preserve clears"
Dim grid()
ReDim grid(1, 1)
grid(1, 1) = 4
ReDim Preserve grid(1, 3)
check grid(1, 1), 4, "Preserve changes the last dimension only"

Dim src: src = Array(1, 2, 3)
Dim cp: cp = src
cp(0) = 99
check src(0), 1, "assignment copies an array"
check cp(0), 99, "the copy changed"
check TypeName(src), "Variant()", "TypeName of an array"
check VarType(src), 8204, "VarType of an array"
ok IsArray(src), "IsArray"
ok Not IsArray(1), "IsArray of a number"

Dim e0: e0 = Array()
check UBound(e0), -1, "empty Array()"
Dim fixed(2)
fixed(1) = 5
Erase fixed
ok IsEmpty(fixed(1)), "Erase clears a fixed array"
check UBound(fixed), 2, "Erase keeps a fixed array's size"

Dim nested: nested = Array(Array(1, 2), Array(3, 4))
check nested(1)(0), 3, "array of arrays"

Function MakeArray(n)
  Dim r(): ReDim r(n - 1)
  Dim i
  For i = 0 To n - 1: r(i) = i * 10: Next
  MakeArray = r
End Function
Dim made: made = MakeArray(3)
check made(2), 20, "array returned from a Function"

Sub Fill(arr)
  arr(0) = "filled"
End Sub
Dim target(1)
Fill target
check target(0), "filled", "array passed by reference"

On Error Resume Next
Dim x: x = a(5)
check Err.Number, 9, "index past the upper bound"
Err.Clear
x = a(-1)
check Err.Number, 9, "negative index"
Err.Clear
x = m(1)
check Err.Number, 9, "wrong number of indices"
Err.Clear
ReDim a(10)
check Err.Number, 10, "ReDim of a fixed array"
Err.Clear
x = UBound(5)
check Err.Number, 13, "UBound of a non-array"
Err.Clear
Dim undim()
x = UBound(undim)
check Err.Number, 9, "UBound of an unallocated array"
On Error GoTo 0
' A procedure that reallocates the array whose element it holds by reference.
Dim shrink(): ReDim shrink(5)
Sub Realloc(x)
  ReDim shrink(100)
  x = "written"
End Sub
Realloc shrink(2)
check UBound(shrink), 100, "the array was reallocated"
ok IsEmpty(shrink(2)), "the write went to the old storage, not into freed memory"
