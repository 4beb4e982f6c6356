/*
 * Decides which screen menu items show by filling one map of caption to visibility. Later writes
 * override earlier ones: the settings items are turned on first, then the selection or game branch
 * adjusts them, and the list menu loses one entry at the end. The captions are the map's keys, so
 * their exact spelling matters, including the blank after "Purge" in the list menu.
 */
#include "studio/main/rules/menu_rules.h"

#include <vector>

namespace nivora::studio {

std::map<std::string, bool> ScreenMenuVisibility(ScreenMenu menu, bool selection, bool launcher) {
    const bool list = menu == ScreenMenu::List;
    std::map<std::string, bool> v;
    // Items that carry screen settings: shown first.
    std::vector<std::string> settings = {"Define Layout folders", "Options", "Attach Plug'ins", "Open Layout in Editor",
                                         list ? "LedWiz options" : "LED-Wiz options",
                                         list ? "GP49Wiz options" : "GP49-Wiz options", "Check Screen", "Test Screen",
                                         list ? "Purge " : "Purge"};
    if (!list) settings.push_back("Change Display Names");
    for (const auto& s : settings) v[s] = true;
    if (!selection) {
        std::vector<std::string> game_items = {"Layout Mapping", "View / Attach GameList", "Remove GameList",
                                               "Change Display Names", "Define Exceptions", "Define Exclude List"};
        if (!list) game_items.push_back("Define a Start Up game");
        for (const auto& s : game_items) v[s] = true;
        v["Change SubScreens Display Order"] = false;
        // A launcher screen keeps just "Layout Mapping", which must be set after both loops
        // because game_items holds it too. LAUNCHER has no effect on a selection screen.
        if (launcher) {
            for (const auto& s : settings) v[s] = false;
            for (const auto& s : game_items) v[s] = false;
            v["Layout Mapping"] = true;
        }
    } else {
        for (const char* s : {"View / Attach GameList", "Remove GameList", "Define Exceptions", "Define Exclude List",
                              "Define a Start Up game"})
            v[s] = false;
        for (const char* s : {"Change Display Names", "Layout Mapping", "Change SubScreens Display Order"}) v[s] = true;
    }
    // The selection branch adds this caption for both menus; erasing it means no decision for the
    // list menu, which differs from false.
    if (list) v.erase("Define a Start Up game");
    return v;
}

} // namespace nivora::studio
