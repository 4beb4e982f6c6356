' Scripting.FileSystemObject: files, folders, text streams, path helpers.
Dim fso: Set fso = CreateObject("Scripting.FileSystemObject")
Dim root: root = "/tmp/" & fso.GetTempName() & "_vbs"
fso.CreateFolder root
ok fso.FolderExists(root), "CreateFolder"
Dim path: path = fso.BuildPath(root, "Notes.TXT")
Dim ts: Set ts = fso.CreateTextFile(path, True)
ts.WriteLine "first"
ts.Write "second"
ts.WriteBlankLines 1
ts.WriteLine "third"
ts.Close
ok fso.FileExists(path), "CreateTextFile"
ok fso.FileExists(root & "\notes.txt"), "names match without regard to case, both separators"
Set ts = fso.OpenTextFile(path)
check ts.ReadLine, "first", "ReadLine"
check ts.ReadLine, "second", "ReadLine after Write + blank line"
check ts.ReadLine, "third", "ReadLine"
ok ts.AtEndOfStream, "AtEndOfStream"
ts.Close
Set ts = fso.OpenTextFile(path, 8)
ts.WriteLine "appended"
ts.Close
Set ts = fso.OpenTextFile(path, 1)
Dim all: all = ts.ReadAll
ts.Close
check all, "first" & vbCrLf & "second" & vbCrLf & "third" & vbCrLf & "appended" & vbCrLf, "ReadAll and CR LF line ends"
Dim f: Set f = fso.GetFile(path)
check f.Name, "Notes.TXT", "File.Name"
check f.Size, Len(all), "File.Size"
check TypeName(f.DateLastModified), "Date", "File.DateLastModified"
fso.CreateFolder fso.BuildPath(root, "sub")
Dim folder: Set folder = fso.GetFolder(root)
check folder.Files.Count, 1, "Folder.Files"
check folder.SubFolders.Count, 1, "Folder.SubFolders"
Dim item, names: names = ""
For Each item In folder.Files
  names = names & item.Name
Next
check names, "Notes.TXT", "For Each over Files"
fso.CopyFile path, fso.BuildPath(root, "copy.txt")
ok fso.FileExists(fso.BuildPath(root, "copy.txt")), "CopyFile"
fso.MoveFile fso.BuildPath(root, "copy.txt"), fso.BuildPath(root, "moved.txt")
ok fso.FileExists(fso.BuildPath(root, "moved.txt")), "MoveFile"
fso.DeleteFile fso.BuildPath(root, "moved.txt")
ok Not fso.FileExists(fso.BuildPath(root, "moved.txt")), "DeleteFile"
check fso.GetFileName("C:\games\roms\pacman.zip"), "pacman.zip", "GetFileName"
check fso.GetBaseName("C:\games\roms\pacman.zip"), "pacman", "GetBaseName"
check fso.GetExtensionName("C:\games\roms\pacman.zip"), "zip", "GetExtensionName"
check fso.GetParentFolderName("C:\games\roms\pacman.zip"), "C:\games\roms", "GetParentFolderName"
check fso.BuildPath("C:\games", "roms"), "C:\games\roms", "BuildPath"
On Error Resume Next
Set ts = fso.OpenTextFile(fso.BuildPath(root, "missing.txt"))
check Err.Number, 53, "opening a missing file"
Err.Clear
Set ts = fso.OpenTextFile(path)
ts.Write "x"
check Err.Number, 54, "writing a stream opened for reading"
Err.Clear
ts.Close
Set ts = fso.CreateTextFile(path, False)
check Err.Number, 58, "CreateTextFile without overwrite"
Err.Clear
Set f = fso.GetFile(fso.BuildPath(root, "none"))
check Err.Number, 53, "GetFile of a missing file"
Err.Clear
On Error GoTo 0
fso.DeleteFolder root
ok Not fso.FolderExists(root), "DeleteFolder"
