' WScript.Shell: the environment, the current folder, the registry of a fresh machine, special folders.
Dim sh: Set sh = CreateObject("WScript.Shell")
Dim fso: Set fso = CreateObject("Scripting.FileSystemObject")
Dim env: Set env = sh.Environment("Process")
check TypeName(env), "IWshEnvironment", "Environment"
env("NIVORA_SHELL_TEST") = "one"
check env("NIVORA_SHELL_TEST"), "one", "assigning sets a variable"
check env.Item("nivora_shell_test"), "one", "names match without regard to case"
check sh.Environment("SYSTEM")("NIVORA_SHELL_TEST"), "one", "every type is the process environment"
check sh.ExpandEnvironmentStrings("[%NIVORA_SHELL_TEST%]"), "[one]", "ExpandEnvironmentStrings sees it"
check sh.ExpandEnvironmentStrings("%nivora_shell_test%"), "one", "ExpandEnvironmentStrings without regard to case"
Dim item, found: found = False
For Each item In sh.Environment
  If item = "NIVORA_SHELL_TEST=one" Then found = True
Next
ok found, "For Each gives NAME=value"
ok env.Count > 0, "Count"
env.Remove "NIVORA_SHELL_TEST"
check env("NIVORA_SHELL_TEST"), "", "Remove; a missing variable is empty"
check sh.Environment("User")("NIVORA_NO_SUCH_VARIABLE"), "", "a variable never set"

' The current folder.
Dim old: old = sh.CurrentDirectory
ok fso.FolderExists(old), "CurrentDirectory names a folder"
Dim root: root = "/tmp/" & fso.GetTempName() & "_shell"
fso.CreateFolder root
fso.CreateTextFile(fso.BuildPath(root, "Marker.txt")).Close
sh.CurrentDirectory = root
ok fso.FileExists("marker.txt"), "relative paths follow CurrentDirectory"
ok fso.FileExists(fso.BuildPath(sh.CurrentDirectory, "Marker.txt")), "CurrentDirectory reads back"
On Error Resume Next
sh.CurrentDirectory = fso.BuildPath(root, "missing")
check Err.Number, 76, "a missing folder"
Err.Clear
On Error GoTo 0
sh.CurrentDirectory = old
fso.DeleteFolder root

' The registry holds none of the keys scripts look for.
Dim v
On Error Resume Next
v = sh.RegRead("HKCU\Software\Nivora\Volume")
check Err.Number, -2147024894, "RegRead of a missing key"
check Err.Description, "Unable to open registry key ""HKCU\Software\Nivora\Volume"" for reading.", "its description"
check Err.Source, "WshShell.RegRead", "its source"
Err.Clear
On Error GoTo 0

check sh.SpecialFolders("Fonts"), "", "an unknown special folder"
If env("HOME") <> "" Then ok fso.FolderExists(sh.SpecialFolders("Desktop")), "Desktop is the home folder"
