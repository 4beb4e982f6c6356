' Scripting.FileSystemObject beyond the basics: Unicode streams, stream positions, attributes,
' dates, drives, special folders, object-level copy/move/delete, and the error numbers of failures.
Dim fso: Set fso = CreateObject("Scripting.FileSystemObject")
Dim root: root = "/tmp/" & fso.GetTempName() & "_more"
fso.CreateFolder root
Dim p, ts, f, d, text, n

' ---- Unicode text streams ----
p = fso.BuildPath(root, "wide.txt")
text = "caf" & Chr(233) & " " & ChrW(8364) & "5"
Set ts = fso.CreateTextFile(p, True, True)
ts.WriteLine text
ts.Write "end"
ts.Close
check fso.GetFile(p).Size, 2 + 2 * (Len(text) + 2 + 3), "UTF-16LE with the mark, two bytes a character"
Set ts = fso.OpenTextFile(p, 1, False, -1)
check ts.ReadLine, text, "a Unicode stream reads its text back"
check ts.Line, 2, "Line after ReadLine"
check ts.Column, 1, "Column after ReadLine"
ts.Skip 1
check ts.Column, 2, "Column after Skip"
check ts.Read(2), "nd", "Read on a Unicode stream"
ok ts.AtEndOfStream, "AtEndOfStream on a Unicode stream"
ts.Close
Set ts = fso.OpenTextFile(p, 1, False, 0)
check Left(ts.ReadLine, 2), Chr(255) & Chr(254), "an ANSI stream reads the mark as it is"
ts.Close
Set ts = fso.OpenTextFile(p, 8, False, -1)
ts.Write "+"
ts.Close
check fso.GetFile(p).Size, 2 + 2 * (Len(text) + 2 + 4), "appending to a Unicode file writes no second mark"
Set ts = fso.GetFile(p).OpenAsTextStream(1, -1)
check ts.ReadAll, text & vbCrLf & "end+", "OpenAsTextStream with the Unicode format"
ts.Close
Set ts = fso.OpenTextFile(p, 1, False, -2)
check AscW(ts.Read(1)), 255, "TristateUseDefault reads ANSI"
ts.Close

' ---- Column and Line on writing streams ----
Set ts = fso.CreateTextFile(fso.BuildPath(root, "cols.txt"))
ts.Write "abc"
check ts.Column, 4, "Column after Write"
ts.WriteLine
check ts.Line, 2, "Line after WriteLine"
check ts.Column, 1, "Column after WriteLine"
ts.Close

' ---- attributes, names, dates ----
p = fso.BuildPath(root, "plain.txt")
Set ts = fso.CreateTextFile(p): ts.Write "12345": ts.Close
Set f = fso.GetFile(p)
check f.Attributes, 32, "a file is Archive"
check fso.GetFolder(root).Attributes And 16, 16, "a folder is Directory"
check f.ShortName, "plain.txt", "ShortName is the long name"
check f.ShortPath, f.Path, "ShortPath is the long path"
check TypeName(f.DateCreated), "Date", "DateCreated"
check TypeName(f.DateLastAccessed), "Date", "DateLastAccessed"
ok Abs(DateDiff("s", f.DateLastModified, Now)) < 300, "DateLastModified is local time"
check TypeName(fso.GetFolder(root).DateLastModified), "Date", "Folder.DateLastModified"
f.Attributes = f.Attributes Or 1
check f.Attributes And 1, 1, "ReadOnly set"
On Error Resume Next
Set ts = fso.OpenTextFile(p, 2)
check Err.Number, 70, "writing a read-only file"
Err.Clear
Set ts = fso.OpenTextFile(p, 8)
check Err.Number, 70, "appending to a read-only file"
Err.Clear
fso.DeleteFile p
check Err.Number, 70, "deleting a read-only file without force"
Err.Clear
On Error GoTo 0
check fso.OpenTextFile(p).ReadAll, "12345", "the read-only file is untouched"
fso.GetFile(p).Attributes = 0
check fso.GetFile(p).Attributes And 1, 0, "ReadOnly cleared"
f.Name = "renamed.txt"
ok fso.FileExists(fso.BuildPath(root, "renamed.txt")) And Not fso.FileExists(p), "assigning Name renames"
check f.Name, "renamed.txt", "the object follows the rename"

' ---- object-level copy, move, delete; folder members ----
fso.CreateFolder fso.BuildPath(root, "sub")
f.Copy fso.BuildPath(root, "sub\")
ok fso.FileExists(fso.BuildPath(root, "sub\renamed.txt")), "File.Copy into a folder"
f.Move fso.BuildPath(root, "moved.txt")
check f.Name, "moved.txt", "File.Move: the object follows"
ok Not fso.FileExists(fso.BuildPath(root, "renamed.txt")), "File.Move removes the original"
Dim subf: Set subf = fso.GetFolder(fso.BuildPath(root, "sub"))
Set ts = subf.CreateTextFile("made.txt", True)
ts.Write "xy"
ts.Close
check subf.Files.Count, 2, "Folder.CreateTextFile"
check subf.Size, 7, "Folder.Size sums its files"
check fso.GetFolder(root).Size, 5 + 7 + Len("abc") + 2 + fso.GetFile(fso.BuildPath(root, "wide.txt")).Size, "Folder.Size is recursive"
check subf.ParentFolder.Path, root, "ParentFolder"
check subf.Type, "File folder", "Folder.Type"
subf.Copy fso.BuildPath(root, "sub2")
check fso.GetFolder(fso.BuildPath(root, "sub2")).Files.Count, 2, "Folder.Copy"
fso.GetFolder(fso.BuildPath(root, "sub2")).Move fso.BuildPath(root, "sub3")
ok fso.FolderExists(fso.BuildPath(root, "sub3")) And Not fso.FolderExists(fso.BuildPath(root, "sub2")), "Folder.Move"
fso.GetFolder(fso.BuildPath(root, "sub3")).Delete
ok Not fso.FolderExists(fso.BuildPath(root, "sub3")), "Folder.Delete"
f.Delete
ok Not fso.FileExists(fso.BuildPath(root, "moved.txt")), "File.Delete"

' ---- drives and special folders ----
check fso.GetDriveName("C:\games\roms"), "C:", "GetDriveName"
check fso.GetDriveName("\\cab\share\roms\x.zip"), "\\cab\share", "GetDriveName of a UNC path"
check fso.GetDriveName("roms\x.zip"), "", "GetDriveName of a relative path"
Set d = fso.GetDrive("c:")
check d.DriveLetter, "C", "DriveLetter"
check d.Path, "C:", "Drive.Path"
check d & "", "C:", "Path is the default member"
check d.RootFolder.Path, "C:\", "RootFolder"
ok d.RootFolder.IsRootFolder, "RootFolder.IsRootFolder"
ok d.IsReady, "IsReady"
check d.DriveType, 2, "DriveType: fixed"
ok d.TotalSize > 0 And d.FreeSpace <= d.TotalSize And d.AvailableSpace <= d.FreeSpace, "sizes"
check d.SerialNumber, 0, "SerialNumber"
check TypeName(fso.GetFile(fso.BuildPath(root, "cols.txt")).Drive), "Drive", "File.Drive"
n = 0
For Each d In fso.Drives
  n = n + 1
Next
ok n >= 1 And n = fso.Drives.Count, "Drives"
check fso.Drives("C").DriveLetter, "C", "Drives(letter)"
check fso.GetSpecialFolder(0).Path, "C:\Windows", "the Windows folder"
check fso.GetSpecialFolder(1).Path, "C:\Windows\System32", "the System folder"
ok fso.FolderExists(fso.GetSpecialFolder(2)), "the temporary folder exists"
check fso.GetFileVersion(fso.BuildPath(root, "cols.txt")), "", "GetFileVersion"

' ---- failures keep their VBScript numbers and leave files alone ----
p = fso.BuildPath(root, "keep.txt")
Set ts = fso.CreateTextFile(p): ts.Write "old": ts.Close
On Error Resume Next
Set ts = fso.CreateTextFile(p, False)
check Err.Number, 58, "CreateTextFile over an existing file"
Err.Clear
check fso.OpenTextFile(p).ReadAll, "old", "the existing file stays"
Set ts = fso.OpenTextFile(fso.BuildPath(root, "none\x.txt"), 2, True)
check Err.Number, 76, "a stream in a missing folder"
Err.Clear
fso.CopyFile fso.BuildPath(root, "none.txt"), fso.BuildPath(root, "x.txt")
check Err.Number, 53, "copying a missing file"
Err.Clear
fso.CopyFile p, fso.BuildPath(root, "none\x.txt")
check Err.Number, 76, "copying into a missing folder"
Err.Clear
fso.CopyFile fso.BuildPath(root, "cols.txt"), p, False
check Err.Number, 58, "copying over a file without overwrite"
Err.Clear
fso.MoveFile fso.BuildPath(root, "cols.txt"), p
check Err.Number, 58, "moving onto an existing file"
Err.Clear
check fso.OpenTextFile(p).ReadAll, "old", "failed copies and moves leave the file"
fso.CreateFolder fso.BuildPath(root, "sub")
check Err.Number, 58, "CreateFolder of an existing folder"
Err.Clear
fso.CreateFolder fso.BuildPath(root, "none\deeper")
check Err.Number, 76, "CreateFolder in a missing folder"
Err.Clear
Set f = fso.GetSpecialFolder(7)
check Err.Number, 5, "GetSpecialFolder of an unknown number"
Err.Clear
fso.CopyFolder root, fso.BuildPath(root, "sub\inside")
check Err.Number, 70, "copying a folder into itself"
Err.Clear
On Error GoTo 0
fso.DeleteFolder root
ok Not fso.FolderExists(root), "cleaned up"
' Walking up ParentFolder ends at the root.
Set f = fso.GetFolder(fso.GetSpecialFolder(2))
n = 0
Do Until f.IsRootFolder Or n > 50
  Set f = f.ParentFolder
  n = n + 1
Loop
ok f.IsRootFolder, "ParentFolder reaches the root"
ok f.ParentFolder Is Nothing, "the root has no parent"
check fso.GetParentFolderName("C:\"), "", "GetParentFolderName of a root"

' Wildcards in the last component of a source.
root = "/tmp/" & fso.GetTempName() & "_wild"
fso.CreateFolder root
fso.CreateFolder fso.BuildPath(root, "to")
For Each n In Array("a.tmp", "B.TMP", "keep.txt")
  fso.CreateTextFile(fso.BuildPath(root, n)).Close
Next
fso.CopyFile fso.BuildPath(root, "*.tmp"), fso.BuildPath(root, "to")
check fso.GetFolder(fso.BuildPath(root, "to")).Files.Count, 2, "CopyFile with a wildcard"
fso.DeleteFile fso.BuildPath(root, "*.TMP")
check fso.GetFolder(root).Files.Count, 1, "DeleteFile with a wildcard, names matched without regard to case"
fso.MoveFile fso.BuildPath(root, "to\?.tmp"), root & "\"
check fso.GetFolder(root).Files.Count, 3, "MoveFile with a wildcard"
On Error Resume Next
fso.DeleteFile fso.BuildPath(root, "*.none")
check Err.Number, 53, "a wildcard that matches nothing"
Err.Clear
On Error GoTo 0
fso.DeleteFolder root
ok Not fso.FolderExists(root), "cleaned up"
