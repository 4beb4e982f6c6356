' "v(args)" where v is a variable holding an object: the default member gets the arguments, variables
' by reference and literals as copies, from locals, globals and fields alike.

' Dictionary keys of each numeric subtype are one key; text is another.
Sub CountKeys()
  Dim d, k, i
  Set d = CreateObject("Scripting.Dictionary")
  For i = 1 To 3000
    k = i Mod 3
    d(k) = d(k) + 1
  Next
  check d.Count, 3, "three keys from Integer remainders"
  check d(0), 1000, "each counted"
  k = CLng(1): d(k) = d(k) + 1
  k = CDbl(1): d(k) = d(k) + 1
  k = CByte(1): d(k) = d(k) + 1
  k = CCur(1): d(k) = d(k) + 1
  check d(1), 1004, "Long, Double, Byte and Currency 1 are the Integer key"
  k = "1": d(k) = d(k) + 1
  check d(k), 1, "text ""1"" is its own key"
  check d.Count, 4, "one new key"
  k = 40000: d(k) = "long"
  check d(40000), "long", "a Long key read with a literal"
  check d(CDbl(40000)), "long", "and with a Double"
  k = 0.5: d(k) = "half"
  check d(0.5), "half", "a fractional key"
  ok IsEmpty(d(2.5)), "a missing fractional key reads Empty"
  check d.Count, 7, "and is added"
  d(-0) = "zero"
  check d(0), "zero", "-0 is the key 0"
End Sub
CountKeys

' The same at global level.
Dim gd, gk, gi
Set gd = CreateObject("Scripting.Dictionary")
For gi = 1 To 100
  gk = gi Mod 10
  gd(gk) = gd(gk) + gi
Next
check gd(0), 550, "global dictionary and key"
check gd("0"), Empty, "text key apart"

' A default member that writes to its by-reference parameter.
Class Bumper
  Public calls
  Public Default Function Bump(n)
    n = n + 1
    Bump = n
    calls = calls + 1
  End Function
End Class
Sub ByReference()
  Dim b, x
  Set b = New Bumper
  x = 5
  check b(x), 6, "default member result"
  check x, 6, "a variable argument is passed by reference"
  check b(5), 6, "a literal argument is a copy"
  check b(5), 6, "so the literal is unchanged"
  check b.calls, 3, "every call reached the member"
End Sub
ByReference

' An argument that names a function is called first.
Function Seven()
  Seven = 7
End Function
Sub FunctionArgument()
  Dim d
  Set d = CreateObject("Scripting.Dictionary")
  d(Seven) = "seven"
  check d(7), "seven", "key from a function call"
  check d(Seven), "seven", "read with the call"
End Sub
FunctionArgument

' A default member that releases the variable holding its object.
Dim gHolder
Class Releaser
  Public Default Function Item(k)
    Set gHolder = Nothing
    Item = k * 2
  End Function
  Private Sub Class_Terminate()
    trace "releaser gone"
  End Sub
End Class
Set gHolder = New Releaser
check gHolder(21), 42, "the object lives until its member returns"
ok gHolder Is Nothing, "and the variable was released"

' A field holding a dictionary, inside the class.
Class Tally
  Private m
  Private Sub Class_Initialize()
    Set m = CreateObject("Scripting.Dictionary")
  End Sub
  Public Sub Add(k)
    m(k) = m(k) + 1
  End Sub
  Public Function Count(k)
    Count = m(k)
  End Function
End Class
Dim counts: Set counts = New Tally
counts.Add "a": counts.Add "a": counts.Add "b"
check counts.Count("a"), 2, "field dictionary counts"
check counts.Count("b"), 1, "second key"

' A dictionary read twice in a row, then changed under the same key.
Sub Relookups()
  Dim d, k, i, x
  Set d = CreateObject("Scripting.Dictionary")
  k = 5: d(k) = "five"
  check d(k), "five", "read back"
  d.Remove 5
  ok Not d.Exists(k), "removed right after a lookup"
  d(k) = "again"
  check d(5), "again", "added again"
  check d.Count, 1, "once"
  d.Key(5) = 6
  ok Not d.Exists(5), "renamed key is gone"
  check d(6), "again", "under its new name"
  d.RemoveAll
  ok Not d.Exists(6), "RemoveAll after a lookup"
  For i = 1 To 40: d(i) = i * 2: Next
  x = d(39)
  For i = 1 To 30: d.Remove i: Next
  check d.Count, 10, "most removed (the entries are compacted)"
  check d(39), 78, "a key read before the compaction"
  check d(40), 80, "and another"
  Dim other: Set other = CreateObject("Scripting.Dictionary")
  Set d(100) = other
  ok d(100) Is other, "Set through the default member"
  check d.Count, 11, "nothing else was added"
End Sub
Relookups

' Items in integer arithmetic: subtypes kept, other subtypes through the general rules, and a
' default member of a script class called exactly once.
Sub ItemArithmetic()
  Dim d, k, b, n, r
  Set d = CreateObject("Scripting.Dictionary")
  k = 1: d(k) = 32767
  d(k) = d(k) + 1
  check TypeName(d(k)), "Long", "Integer item widened"
  check d(k), 32768, "its value"
  k = 2: d(k) = "5"
  d(k) = d(k) + 1
  check TypeName(d(k)), "Double", "text item made a Double"
  k = 3
  d(k) = d(k) * 2 + 1
  check TypeName(d(k)), "Integer", "missing item read as Empty"
  check d(k), 1, "Empty * 2 + 1"
  k = 4: d(k) = Null
  d(k) = d(k) + 1
  ok IsNull(d(k)), "Null item stays Null"
  k = 5: d(k) = CLng(7)
  r = d(k) Mod 4 + d(1) \ 2
  check r, 16387, "items of two keys in one expression"
  check TypeName(r), "Long", "Long result"
  Set b = New Bumper
  n = 1
  r = b(n) + 1
  check r, 3, "class default member in arithmetic"
  check b.calls, 1, "called once"
  check n, 2, "with its argument by reference"
End Sub
ItemArithmetic

' Errors keep their numbers.
On Error Resume Next
Dim plain: Set plain = New Tally
Dim r: r = plain(1)
check Err.Number, 438, "no default member"
Err.Clear
Dim arr: arr = Array(1, 2)
r = arr(5)
check Err.Number, 9, "subscript out of range"
Err.Clear
Dim nada: Set nada = Nothing
r = nada(1)
check Err.Number, 91, "Nothing has no default member"
Err.Clear
On Error GoTo 0
