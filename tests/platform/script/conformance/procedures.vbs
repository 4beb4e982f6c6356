' Sub, Function, ByRef (the default), ByVal, Exit, recursion, implicit locals, GetRef.
Dim g: g = 0
Sub SetGlobal(v)
  g = v
End Sub
SetGlobal 7
check g, 7, "Sub writes a global"

Sub Inc(ByRef n)
  n = n + 1
End Sub
Sub IncVal(ByVal n)
  n = n + 1
End Sub
Sub IncDefault(n)
  n = n + 1
End Sub
Dim k: k = 1
Inc k
check k, 2, "ByRef"
IncVal k
check k, 2, "ByVal"
IncDefault k
check k, 3, "ByRef is the default"
IncDefault (k)
check k, 3, "parenthesised argument is passed by value"
Call IncDefault(k)
check k, 4, "Call passes by reference"
Dim arr(2): arr(1) = 10
Inc arr(1)
check arr(1), 11, "array element by reference"

Function Add(a, b)
  Add = a + b
End Function
check Add(2, 3), 5, "Function result"
Function Nothing_Returned()
End Function
ok IsEmpty(Nothing_Returned()), "no assignment gives Empty"
Function Early(x)
  Early = "start"
  If x Then Exit Function
  Early = "end"
End Function
check Early(True), "start", "Exit Function keeps the result so far"
check Early(False), "end", "runs to the end"
Sub EarlySub()
  g = 1
  Exit Sub
  g = 2
End Sub
EarlySub
check g, 1, "Exit Sub"

Function Fib(n)
  If n < 2 Then
    Fib = n
  Else
    Fib = Fib(n - 1) + Fib(n - 2)
  End If
End Function
check Fib(15), 610, "recursion"

Function Counter()
  Dim local_count
  local_count = local_count + 1
  Counter = local_count
End Function
Counter
check Counter(), 1, "locals start Empty on every call"

Sub Implicit()
  implicit_local = 5
  g = implicit_local
End Sub
Implicit
check g, 5, "implicit local inside a procedure"
ok IsEmpty(implicit_local), "implicit local does not leak"

Function Later()
  Later = DefinedBelow() * 2
End Function
Function DefinedBelow()
  DefinedBelow = 21
End Function
check Later(), 42, "procedures are known before their definition"

Function Swap(a, b)
  Dim t: t = a: a = b: b = t
End Function
Dim p, q: p = "x": q = "y"
Swap p, q
check p & q, "yx", "Function called as a statement"

Dim f: Set f = GetRef("Add")
check f(4, 5), 9, "GetRef"

On Error Resume Next
Add 1
check Err.Number, 450, "wrong number of arguments"
Err.Clear
NotDefinedAnywhere 1
check Err.Number, 13, "calling an undefined name"
On Error GoTo 0

Sub Outer()
  Inner
End Sub
Sub Inner()
  g = "inner"
End Sub
Outer
check g, "inner", "nested calls"
