' Statements: Select Case True, loops, one-line If with colon lists, GetRef calls, Dictionary loops.
Option Explicit
Dim r, i, x, y, z, a(), d, fn
Dim b()
ReDim a(0)
a(0) = "first"
ReDim Preserve a(UBound(a) + 1)
a(1) = "second"
check Join(a, ","), "first,second", "grow with Preserve"
x = 7
Select Case True
  Case x > 10: r = "big"
  Case x > 5: r = "mid"
  Case Else: r = "small"
End Select
check r, "mid", "Select Case True"
Select Case "abc"
  Case Is <> "": r = "nonempty"
End Select
check r, "nonempty", "Case Is <>"
r = 0
For i = 0 To -1: r = r + 1: Next
check r, 0, "zero iterations"
For i = 2 To 0 Step -1: r = r + 1: Next
check r, 3, "down to zero"
If x > 5 And _
   x < 10 Then r = "cont"
check r, "cont", "continued If condition"
x = 1: y = 1
z = x = y
check z, True, "assignment of a comparison"
If (x) Then r = "paren cond"
check r, "paren cond", "parenthesized condition"
If x Then y = 10: z = 20 Else y = 30
check y & z, "1020", "one-line If with colon list then Else"
If x = 0 Then y = 10: z = 20 Else y = 30: z = 40
check y & z, "3040", "Else part with colon list"
Sub Callback(v) r = "cb" & v End Sub
Set fn = GetRef("Callback")
fn 5
check r, "cb5", "GetRef call statement"
Call fn(6)
check r, "cb6", "GetRef Call"
Set d = CreateObject("Scripting.Dictionary")
d("a") = 1
d("b") = 2
r = ""
Dim k
For Each k In d.Keys: r = r & k & d(k): Next
check r, "a1b2", "For Each Keys with lookups"
check d.Count, 2, "count"
d.Remove "a"
ok Not d.Exists("a"), "remove"
d.RemoveAll
check d.Count, 0, "RemoveAll"
d.CompareMode = vbTextCompare
d.Add "Key", 1
ok d.Exists("KEY"), "text compare mode"
Class Reg
  Public items
  Sub Class_Initialize() Set items = CreateObject("Scripting.Dictionary") End Sub
  Sub Register(o) items.Add items.Count, o End Sub
  Function Count() Count = items.Count End Function
End Class
Class Item
  Sub Init(reg) reg.Register Me End Sub
End Class
Dim rg: Set rg = New Reg
Dim itm: Set itm = New Item
itm.Init rg
check rg.Count, 1, "Me as argument"
ok Not itm Is Nothing, "Not Is Nothing"
check vbNewLine, vbCrLf, "vbNewLine"
check Len(Chr(0)), 1, "Chr(0)"
ok "" = Empty, "empty string equals Empty"
x = -x
check x, -1, "negate variable"
r = "it's"
check r, "it" & Chr(39) & "s", "apostrophe in string"
check TypeName(#10:30:00 AM#), "Date", "time literal"
check Hour(#10:30:00 PM#), 22, "PM time literal"
Private Const PRIV = 3
check PRIV, 3, "Private Const"
ExecuteGlobal "Class Dyn" & vbCrLf & "Public v" & vbCrLf & "End Class"
Dim dy: Set dy = New Dyn
dy.v = 2
check dy.v, 2, "class from ExecuteGlobal"
Function Sum(arr)
  Dim e, t: t = 0
  For Each e In arr: t = t + e: Next
  Sum = t
End Function
check Sum(Array(1, 2, 3)), 6, "array argument"
i = 0
Do
  i = i + 1
  If i > 100 Then Exit Do
Loop While i < 5
check i, 5, "Loop While"
Do While i > 0
  i = i - 2
Loop
check i, -1, "Do While loop"
While i < 3
  While i < 1: i = i + 1: Wend
  i = i + 1
Wend
check i, 3, "nested While"
Sub ExitInLoop()
  Dim j
  For j = 1 To 10
    If j = 3 Then r = j: Exit Sub
  Next
  r = "no"
End Sub
ExitInLoop
check r, 3, "Exit Sub in loop"
On Error Resume Next
Err.Raise 11
If Err Then r = "err default"
check r, "err default", "If Err"
check Err + 0, 11, "Err default is Number"
On Error GoTo 0
r = 5 + _
  5
check r, 10, "continuation in assignment"
x = "a" _
  & "b"
check x, "ab", "continuation before &"
