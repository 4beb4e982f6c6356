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
