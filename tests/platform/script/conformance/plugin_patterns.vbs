' Shapes found in cabinet plug-ins: common functions, event texts, key words, list parsing.
Const MAX_ITEMS = 5
Dim g_list(), g_count
ReDim g_list(MAX_ITEMS - 1)
g_count = 0

Function AddItem(name)
  If g_count > UBound(g_list) Then ReDim Preserve g_list(g_count + MAX_ITEMS)
  g_list(g_count) = name
  g_count = g_count + 1
  AddItem = g_count
End Function

Function ParseLine(lineText, ByRef key, ByRef value)
  Dim p: p = InStr(lineText, "=")
  If p = 0 Then
    ParseLine = False
    Exit Function
  End If
  key = UCase(Trim(Left(lineText, p - 1)))
  value = Trim(Mid(lineText, p + 1))
  ParseLine = True
End Function

Dim settings: Set settings = CreateObject("Scripting.Dictionary")
Dim lines: lines = Split("speed = 5" & vbCrLf & "; comment" & vbCrLf & "Title=Pac-Man" & vbCrLf & "bad line", vbCrLf)
Dim ln, k, v
For Each ln In lines
  If Left(ln, 1) <> ";" Then
    If ParseLine(ln, k, v) Then settings(k) = v
  End If
Next
check settings.Count, 2, "settings parsed"
check settings("SPEED"), "5", "value kept as text"
check CInt(settings("SPEED")) * 2, 10, "converted when used"
check settings("TITLE"), "Pac-Man", "second setting"

Dim i
For i = 1 To 12
  AddItem "game" & Right("0" & i, 2)
Next
check g_count, 12, "list grew"
check g_list(11), "game12", "last item"
check Join(Filter(g_list, "game0"), ","), "game01,game02,game03,game04,game05,game06,game07,game08,game09", "Filter over the list"

Function HandleAction(word)
  Select Case UCase(word)
    Case "PLAYER1_START", "PLAYER2_START": HandleAction = "start"
    Case "COIN1", "COIN2": HandleAction = "coin"
    Case Else
      If Left(word, 3) = "JOY" Then
        HandleAction = "move"
      Else
        HandleAction = ""
      End If
  End Select
End Function
check HandleAction("player1_start"), "start", "action words any case"
check HandleAction("COIN2"), "coin", "coin"
check HandleAction("JOY_UP"), "move", "prefix"
check HandleAction("other"), "", "unknown"

' A clock plug-in's text.
Function TwoDigits(n)
  TwoDigits = Right("00" & CStr(n), 2)
End Function
Dim t: t = TimeSerial(9, 5, 3)
check TwoDigits(Hour(t)) & ":" & TwoDigits(Minute(t)) & ":" & TwoDigits(Second(t)), "09:05:03", "clock text"

' Sprite positions moving along a path, wrapping at the screen edge.
Dim xs(3), ys(3), n
For n = 0 To 3
  xs(n) = n * 200
  ys(n) = 100
Next
Sub Advance(ByRef x, ByVal speed)
  x = x + speed
  If x > 640 Then x = x - 640
End Sub
For n = 0 To 3
  Advance xs(n), 150
Next
check Join(Array(xs(0), xs(1), xs(2), xs(3)), ","), "150,350,550,110", "positions advanced and wrapped"

' Score text with padding and formatting.
Dim score: score = 1234567
check FormatNumber(score, 0), "1,234,567", "score with grouping"
check Right(Space(10) & score, 10), "   1234567", "score right-aligned"
check String(3, "*") & " HIGH " & String(3, "*"), "*** HIGH ***", "banner"
