' Arrays and strings: growing, nesting, copies, ByRef and ByVal arrays, string idioms, numeric text.
Dim d, r, arr, s
Set d = CreateObject("Scripting.Dictionary")
Class Box
  Public Inner, Val
  Sub Go(n) Val = n End Sub
End Class
Dim bx: Set bx = New Box
With bx
  Set .Inner = New Box
  Call .Go(3)
  .Inner.Go 4
  .Val = .Val + .Inner.Val
End With
check bx.Val, 7, "With: Set, Call, nested member"
arr = Array()
ReDim Preserve arr(0)
arr(0) = "z"
check arr(0), "z", "ReDim Preserve of Array()"
check Split("a b")(1), "b", "index a Split result"
check CStr(Empty), "", "CStr Empty"
Dim i: For i = 0 To 2: arr2 = arr2 & i: Next
check arr2, "012", "implicit variable in loop"
s = "x"
If s = "" Or IsEmpty(s) Then r = 1 Else r = 2
check r, 2, "Or of comparisons"
Dim n: Set n = Nothing
If n Is Nothing Or False Then r = 3
check r, 3, "Is Nothing Or"
ReDim m(1)
m(0) = "a": m(0) = m(0) & "b"
check m(0), "ab", "element append"
Dim q: q = Array(Array(1, 2), Array(3, 4))
check q(1)(1), 4, "array of arrays"
check UBound(q(0)), 1, "UBound inner"
Dim t: t = q(0)
t(0) = 9
check q(0)(0), 1, "inner array copied out"
Function MakeList(n)
  Dim l(): ReDim l(n - 1)
  Dim k: For k = 0 To n - 1: l(k) = k * k: Next
  MakeList = l
End Function
check Join(MakeList(4), ","), "0,1,4,9", "function building a dynamic array"
Dim ml: ml = MakeList(2)
ReDim Preserve ml(2)
check UBound(ml), 2, "ReDim of a returned array"
Sub Fill(ByRef target, ByVal v)
  Dim k: For k = 0 To UBound(target): target(k) = v: Next
End Sub
Dim fa(2): Fill fa, "f"
check Join(fa, ""), "fff", "ByRef fixed array filled"
Sub TakeByVal(ByVal a) a(0) = "changed" End Sub
TakeByVal fa
check fa(0), "f", "ByVal array is a copy"
check IsArray(MakeList(1)), True, "IsArray of function result"
Dim st: st = ""
Dim ch2
For i = 1 To Len("hello")
  st = Mid("hello", i, 1) & st
Next
check st, "olleh", "reverse with Mid"
check UCase(Left("word", 1)) & Mid("word", 2), "Word", "capitalize"
check InStr(1, "a,b,c", ",", vbBinaryCompare), 2, "InStr with compare"
check Right(String(5, "0") & 42, 5), "00042", "pad left"
check Replace(Space(3), " ", "-"), "---", "Replace spaces"
check Trim(vbTab & "x"), vbTab & "x", "Trim keeps tabs"
check Asc(Mid("abc", 2, 1)), 98, "Asc Mid"
check CInt("&H10"), 16, "CInt of hex text"
check CLng("  42  "), 42, "CLng with blanks"
check CDbl("1,5") = 15, True, "comma as thousands separator"
check IsNumeric("1,000"), True, "IsNumeric with thousands"
check IsNumeric(""), False, "IsNumeric empty"
check IsNumeric(Empty), True, "IsNumeric Empty"
check IsNumeric("1e5"), True, "IsNumeric exponent"
check IsNumeric("&H1F"), True, "IsNumeric hex"
