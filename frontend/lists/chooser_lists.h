// The chooser lists (configurations and information files of the program folder), the screen-saver
// picture and video lists, and the two game information readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

void BuildConfigFileList();
void BuildDatFileList();
void BuildSaverImageList();
void BuildSaverVideoList();

class CTextList;
// The chooser kinds.
inline constexpr int kChooserConfigurations = 1;  // the "*.cfg" files
inline constexpr int kChooserInformation = 2;     // the "*.dat" files
// Sets LIST up as the chooser of KIND over the layout's design size: the middle half of the layout,
// ten rows, the "systemLayout" pictures, opacities 200 and 150, "Courier" in blue, and each file
// of the kind's list cut before its last "." and given its extension back; top and selection 0.
void SetUpChooserList(CTextList& list, int kind);

// The information item's text of a ".info" file: " KEY:VALUE" per line that is not a "//" comment.
std::string ParseInfoKeyValues(std::string_view bytes);
std::string ReadInfoKeyValues(const std::string& path);

// True when LINE (upper-cased) opens the block of NAME (upper-cased): it holds "$INFO" and NAME is
// one of the comma-separated names after it ("$info=pacman,puckman,").
bool IsHistoryBlockOf(std::string_view upper_line, std::string_view upper_name);
// The lines of NAME's block in an information file, cut to 60 characters; the "No information
// found for this game :" line when there is none.
std::vector<std::string> ParseHistoryEntry(std::string_view bytes, std::string_view name);
// Fills g_Config.m_aGameInfoLines from the information file PATH (empty when it is missing).
void ReadHistoryEntry(const std::string& path, const std::string& name);
