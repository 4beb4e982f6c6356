' The demo selection screen's configuration script: it counts the frames it is shown and says
' which entry was selected on the first and the tenth. Its frame event runs before the frame is
' drawn (it is where a script sets the layout's properties for that frame).
' FRAMESCRIPT=YES;

NivoraDef GlobalVariables
integer G_Frames;
string G_Selected;
end NivoraDef

NivoraDef CommonFunctions
Function FooterText()
    FooterText = "Frame " & G_Frames & "  -  " & G_Selected
End Function
end NivoraDef

NivoraEvent OnInitConfig
G_Frames=0
LogToConsole "Nivora.vbs: OnInitConfig"
end NivoraEvent

NivoraEvent OnFrameDisplay
G_Frames=G_Frames+1
G_Selected=GameListGetSelectedGame
If G_Frames = 1 Then LogToConsole "Nivora.vbs: first frame on " & G_Selected
If G_Frames = 10 Then LogToConsole "Nivora.vbs: " & FooterText()
end NivoraEvent
