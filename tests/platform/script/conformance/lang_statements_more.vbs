' Statements: procedures without parentheses, keywords as names, indexed properties, Execute.
Dim r
Sub NoParen
  r = "np"
End Sub
NoParen
check r, "np", "Sub without parentheses"
Function FNoParen
  FNoParen = 4
End Function
check FNoParen, 4, "Function without parentheses"
check FNoParen(), 4, "Function without parentheses called with"
If r = "np" Then Else r = "no"
check r, "np", "empty Then part"
If r = "x" Then r = 1 Else : r = "else colon"
check r, "else colon", "Else with colon"
Dim step, error, explicit, get
step = 1: error = 2: explicit = 3: get = 5
check step + error + explicit + get, 11, "keywords as variables"
Class K
  Private items_(10)
  Public Property Get Item(i) Item = items_(i) End Property
  Public Property Let Item(i, v) items_(i) = v End Property
  Public Property Set Obj(v) Set items_(0) = v End Property
  Public Property Get Obj() Set Obj = items_(0) End Property
  Public Function Chain() Set Chain = Me End Function
  Public Function Val() Val = 42 End Function
End Class
Dim kk: Set kk = New K
kk.Item(3) = "three"
check kk.Item(3), "three", "indexed property"
Set kk.Obj = kk
ok kk.Obj Is kk, "property set"
check kk.Chain.Chain.Val, 42, "chained calls without parens"
check (New K).Val(), 42, "method of New expression"
Dim v: v = (New K).Val
check v, 42, "New in parentheses"
Const NEG = -5, STR_C = "s", DT = #1/2/2000#
check NEG, -5, "negative const"
check STR_C & DT, "s1/2/2000", "string and date const"
Execute "Sub dynsub()" & vbCrLf & "r = ""dyn""" & vbCrLf & "End Sub"
dynsub
check r, "dyn", "multi-line Execute"
Dim x: x = 1
check Eval("x = 1"), True, "Eval compares"
Execute "x = 2"
check x, 2, "Execute assigns"
Select Case 7
  Case 1 To 2, Is >= 5: r = "hit"
  Case Else: r = "miss"
End Select
check r, "hit", "mixed case list"
Dim arr: arr = Array(3, 1, 2)
Sub SortArr(a())
  Dim i, j, t
  For i = 0 To UBound(a) - 1
    For j = i + 1 To UBound(a)
      If a(j) < a(i) Then t = a(i): a(i) = a(j): a(j) = t
    Next
  Next
End Sub
SortArr arr
check Join(arr, ","), "1,2,3", "array byref sort"
Dim s: s = ""
Dim ch
For Each ch In Array("a", "b")
  s = s & ch
Next
check s, "ab", "for each array literal"
Randomize 1
Dim rn: rn = Rnd
ok rn >= 0 And rn < 1, "Rnd"
check TypeName(rn), "Single", "Rnd Single"
r = 0
Dim q: For q = 10 To 1 Step -3: r = r + 1: Next
check r, 4, "step -3"
check q, -2, "counter after step -3"
