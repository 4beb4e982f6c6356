' Scripting.Dictionary.
Dim d: Set d = CreateObject("Scripting.Dictionary")
d.Add "b", 2
d.Add "a", 1
d("c") = 3
check d.Count, 3, "Count"
check d("a"), 1, "default Item"
check d.Item("b"), 2, "Item"
ok d.Exists("c"), "Exists"
ok Not d.Exists("C"), "keys are case-sensitive by default"
Dim k: k = d.Keys
check Join(k, ","), "b,a,c", "Keys keep insertion order"
check Join(d.Items, ","), "2,1,3", "Items"
d.Remove "a"
check Join(d.Keys, ","), "b,c", "Remove"
d.Key("b") = "bb"
check Join(d.Keys, ","), "bb,c", "rename a key"
Dim s: s = ""
Dim key
For Each key In d
  s = s & key & "=" & d(key) & ";"
Next
check s, "bb=2;c=3;", "For Each visits keys"
ok IsEmpty(d("missing")), "reading a missing key gives Empty"
ok d.Exists("missing"), "and adds it"
d.RemoveAll
check d.Count, 0, "RemoveAll"
d.Add 1, "int"
ok d.Exists(CLng(1)), "numeric keys compare by value"
ok Not d.Exists("1"), "a number key is not a text key"
Dim t: Set t = CreateObject("Scripting.Dictionary")
t.CompareMode = vbTextCompare
t.Add "Key", 1
ok t.Exists("KEY"), "text compare mode"
Dim holder: Set holder = CreateObject("Scripting.Dictionary")
Set holder("self") = t
ok holder("self") Is t, "objects as items"
holder.Add "arr", Array(1, 2)
check holder("arr")(1), 2, "arrays as items"
On Error Resume Next
d.Add 1, "again"
check Err.Number, 457, "duplicate key"
Err.Clear
d.Remove "nope"
check Err.Number, 32811, "Remove of a missing key"
On Error GoTo 0
' Many keys: growth, removal and re-adding keep every key findable.
Dim big: Set big = CreateObject("Scripting.Dictionary")
Dim n
For n = 1 To 5000
  big.Add "k" & n, n
Next
For n = 1 To 5000 Step 2
  big.Remove "k" & n
Next
check big.Count, 2500, "half removed"
ok Not big.Exists("k1") And big.Exists("k2") And big.Exists("k5000"), "removed and kept keys"
For n = 1 To 5000 Step 2
  big.Add "k" & n, -n
Next
check big.Count, 5000, "re-added"
check big("k4999"), -4999, "re-added value"
check big("k4998"), 4998, "kept value"
Dim ks: ks = big.Keys
check ks(0), "k2", "order after removal and re-adding"
check ks(4999), "k4999", "re-added keys come last"
