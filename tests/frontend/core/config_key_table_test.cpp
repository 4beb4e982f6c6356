// The key table against the documented lists of defaults, reset classes and global keys.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frontend/core/config_key_table.h"
#include "frontend/core/front_end_config.h"

namespace {

std::set<std::string> Keys(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }

std::set<std::string> KeysWhere(bool (*pred)(const ConfigKeyDescriptor&)) {
    std::set<std::string> out;
    for (const auto& d : ConfigKeyTable()) {
        if (pred(d)) out.emplace(d.key);
    }
    return out;
}

TEST(ConfigKeyTable, KnowsEveryKeyOnceWithItsPlace) {
    std::set<std::string> unique;
    for (const auto& d : ConfigKeyTable()) {
        EXPECT_TRUE(unique.emplace(d.key).second) << "duplicate " << d.key;
        EXPECT_EQ(FindConfigKey(d.key), &d);
        EXPECT_EQ(d.kind == ConfigKeyKind::Integer || d.kind == ConfigKeyKind::Colour, d.number_member != nullptr) << d.key;
    }
    // 208 keys of the screen files, HIDEVERSION of the global file only, and the two F11 tools.
    EXPECT_EQ(unique.size(), 211u);
    EXPECT_EQ(KeysWhere([](const ConfigKeyDescriptor& d) { return d.InScreenFile(); }).size(), 210u);
    EXPECT_EQ(KeysWhere([](const ConfigKeyDescriptor& d) { return d.InGlobalFile(); }).size(), 155u);
    EXPECT_EQ(KeysWhere([](const ConfigKeyDescriptor& d) { return !d.InScreenFile(); }), Keys({"HIDEVERSION"}));
    EXPECT_EQ(FindConfigKey("romdir"), nullptr) << "lookups take upper-cased keys";
}

TEST(ConfigKeyTable, ScreenOnlyKeys) {
    const auto expected = Keys({
        "ROMDIR", "ROMEXTENSION", "SNAPDIR", "SNAPEXTENSION", "SNAPVIDEODIR", "VIDEOEXTENSION", "MARQUEEDIR",
        "CUSTOMDIR1", "CUSTOMDIR2", "CUSTOM1VIDEODIR", "CUSTOM2VIDEODIR", "PICTURELISTDIR", "GAMEINFODIR",
        "METADATADIR", "CREDITSDIR", "TEMPLATEDIR", "MAMEEXE", "EXCEPTIONFILE", "USEGAMELIST", "GAMELIST",
        "USEENHANCELIST", "EXCLUDELIST", "USERLIST", "USETRANSFILE", "TRANSFILE", "DICTIONNARY", "CHECKGAME",
        "MULTIEXTENSION", "EXT", "PAGEJUMP", "PAGEJUMPLETTER", "BROWSEMODE", "ISSELECTIONSCREEN", "JUKEBOX",
        "VIDEO", "CONFIGNAME", "WINDOWWIDTH", "WINDOWHEIGHT", "APPLYTRANSPARENCY", "SHOWFRAME", "SLOWDOWN",
        "FONTRATIO", "FONTHEIGHTDIVISOR", "TEXTALIGN", "MARQUEELISTSPACE", "NOEMULATOR", "QUOTEPARAMS",
        "PASSONLYROMNAME", "PASSFULLPATH", "USERELATIVEROMDIR", "RELATIVEROMDIR", "LOADINGSCREEN",
        "SONGPERCREDITS", "SCREENSAVERMUSIC", "GLOBAL", "GLOBALFILE",
    });
    EXPECT_EQ(expected.size(), 56u);
    EXPECT_EQ(KeysWhere([](const ConfigKeyDescriptor& d) { return !d.InGlobalFile(); }), expected);
}

TEST(ConfigKeyTable, ResetClasses) {
    EXPECT_EQ(KeysWhere([](const ConfigKeyDescriptor& d) { return d.reset == ConfigResetClass::S; }),
              Keys({"EXCEPTIONFILE", "DICTIONNARY", "NOWRITE", "TURBOBROWSE", "HIDEVERSION", "DISPLAYICONES",
                    "IGNOREJOYSTICK", "COMMANDLINE", "CONTROLEMUOUTPUT", "LOADINGSCREENDELAY",
                    "PLUGINRENDERFORSCREENSAVER", "GLOBAL", "GLOBALFILE", "LEDWIZSCREENSAVERDELAYLOW",
                    "LEDWIZSCREENSAVERDELAYHIGH", "USEHQVIDEO", "HQVIDEOWIDTH", "HQVIDEOHEIGHT", "HQVIDEOSPEED",
                    "USEHQVIDEO1", "HQVIDEOWIDTH1", "HQVIDEOHEIGHT1", "HQVIDEOSPEED1", "USEHQVIDEO2",
                    "HQVIDEOWIDTH2", "HQVIDEOHEIGHT2", "HQVIDEOSPEED2"}));
    EXPECT_EQ(KeysWhere([](const ConfigKeyDescriptor& d) { return d.reset == ConfigResetClass::N; }),
              Keys({"TEMPLATEDIR", "SCREENSAVEREXTENSION", "RELATIVEROMDIR", "CONFIGNAME", "EXT",
                    "CUSTOM1COMMAND", "HIDECUSTOM1COMMAND", "WAITFORENDCUSTOM1COMMAND", "USECUSTOM1COMMAND",
                    "CUSTOM2COMMAND", "HIDECUSTOM2COMMAND", "WAITFORENDCUSTOM2COMMAND", "USECUSTOM2COMMAND",
                    "CUSTOM3COMMAND", "HIDECUSTOM3COMMAND", "WAITFORENDCUSTOM3COMMAND", "USECUSTOM3COMMAND"}));
}

// The value every text, flag and folder key holds right after construction.
std::string TextValue(const CFrontEndConfig& config, const char* key) {
    const auto* d = FindConfigKey(key);
    return d != nullptr && d->text_member != nullptr ? config.*d->text_member : "<not a text key>";
}

std::int32_t NumberValue(const CFrontEndConfig& config, const char* key) {
    const auto* d = FindConfigKey(key);
    return d != nullptr && d->number_member != nullptr ? config.*d->number_member : -12345;
}

TEST(ConfigKeyTable, BuiltInDefaults) {
    const CFrontEndConfig config("Nivora.cfg");
    const std::vector<std::pair<std::string, std::set<std::string>>> texts = {
        {"NO", Keys({"KEEPRATIO", "USEGAMELIST", "USEENHANCELIST", "USEUSERLIST", "STARTONFAVORITE", "USETRANSFILE",
                     "SORTED2", "MULTIEXTENSION", "NOWRITE", "PAGEJUMPLETTER", "BROWSEMODE", "TURBOBROWSE",
                     "ISSELECTIONSCREEN", "JUKEBOX", "VIDEO", "EXCLUSIFMODE", "FORCEEXCLUSIF", "WINDOWMODE",
                     "AUTOROTATE", "MIRRORSCREEN", "COCKTAIL", "SHOWMOUSECURSOR", "HIDEVERSION", "SHOWFRAME",
                     "DISPLAYICONES", "USESMARTTEXTCOLOR", "USESMARTTEXTFONTNAME", "JOYANALOGMODE", "IGNOREJOYSTICK",
                     "SELECTCONFENABLED", "PASSWORDENABLED", "PASSWORDACCESSCONFIG", "SHUTDOWN", "ESCAPEKILLPROCESS",
                     "NOEMULATOR", "PASSONLYROMNAME", "PASSFULLPATH", "USEROMEXTENSION", "USERELATIVEROMDIR",
                     "CONTROLEMUOUTPUT", "DISABLEDEFAULTRUN", "RUNGAMEATSTART", "RANDOMSTART",
                     "RUNCOMMANDLINEATSTART", "RUNLOG", "USEPRERUNCOMMAND", "WAITFORENDPRECOMMAND",
                     "USEPOSTRUNCOMMAND", "WAITFORENDPOSTCOMMAND", "USELOADCONFIGCOMMAND",
                     "WAITFORENDLOADCONFIGCOMMAND", "KILLPRERUNCOMMAND", "CREDITS", "FREEPLAY", "AUTORUN",
                     "SCREENSAVER", "SCREENSAVERSNAP", "SCREENSAVERMUSIC", "SCREENSAVERUSEVIDEO",
                     "PLUGINRENDERFORSCREENSAVER", "SOUNDENABLED", "USEINTROAVI", "USEHQVIDEO", "USEHQVIDEO1",
                     "USEHQVIDEO2", "PLUGINBROWSE", "GLOBAL", "DEVICELOG", "LEDWIZENABLED", "LEDWIZEVENT1",
                     "LEDWIZEVENT2", "LEDWIZEVENT3", "LEDWIZEVENT4", "LEDWIZEVENT5", "GPWIZENABLED"})},
        {"YES", Keys({"SORTED", "DYNALIST", "CHECKGAME", "TESTFOLDERTIME", "APPLYTRANSPARENCY",
                      "ENABLEMISSINGMARQUEETEXT", "USESMARTTEXT", "GREETINGS", "QUOTEPARAMS", "HIDEEMULATORRUN",
                      "HIDEPRERUNCOMMAND", "HIDEPOSTRUNCOMMAND", "HIDELOADCONFIGCOMMAND", "MAMEALLOWSCONFIG",
                      "MAMEALLOWSEXIT", "SCREENSAVERKEEPRATIO", "SCREENSAVERUSEVIDEOSOUND",
                      "SCREENSAVERVIDEOBORDER", "MUSICENABLED", "VIDEOSOUND", "INTROAVISOUND",
                      "SCREENSAVERVIDEODIR"})},
        {"", Keys({"USECUSTOM1COMMAND", "USECUSTOM2COMMAND", "USECUSTOM3COMMAND", "CUSTOM1COMMAND",
                   "HIDECUSTOM1COMMAND", "WAITFORENDCUSTOM1COMMAND", "CUSTOM2COMMAND", "HIDECUSTOM2COMMAND",
                   "WAITFORENDCUSTOM2COMMAND", "CUSTOM3COMMAND", "HIDECUSTOM3COMMAND", "WAITFORENDCUSTOM3COMMAND",
                   "EXCEPTIONFILE", "DICTIONNARY", "CONFIGNAME", "COMMANDLINE", "STARTGAME", "STARTUPCOMMANDLINE",
                   "PRERUNCOMMAND", "POSTRUNCOMMAND", "LOADCONFIGCOMMAND", "SCREENSAVEREXTENSION", "LEDWIZDIR",
                   "LEDWIZMODESCREENSAVERSCRIPT", "LEDWIZEVENT1SCRIPT", "LEDWIZEVENT2SCRIPT", "LEDWIZEVENT3SCRIPT",
                   "LEDWIZEVENT4SCRIPT", "LEDWIZEVENT5SCRIPT", "CUSTOM1VIDEODIR", "CUSTOM2VIDEODIR",
                   "PICTURELISTDIR", "GAMEINFODIR", "TEMPLATEDIR", "RELATIVEROMDIR"})},
        {"ZIP", Keys({"ROMEXTENSION"})}, {"PNG", Keys({"SNAPEXTENSION"})}, {"AVI", Keys({"VIDEOEXTENSION"})},
        {"C:\\MAME\\MAME.exe", Keys({"MAMEEXE"})}, {"RomList.txt", Keys({"GAMELIST"})},
        {"EXCLUDE.TXT", Keys({"EXCLUDELIST"})}, {"FAVORITES", Keys({"USERLIST"})}, {"ZINC.EMU", Keys({"TRANSFILE"})},
        {"LEFT", Keys({"TEXTALIGN"})}, {"Arial", Keys({"MISSINGMARQUEEFONT", "SMARTTEXTFONTNAME", "CREDITSFONT"})},
        {"KJVMQZ", Keys({"PASSWORD"})}, {"Explorer.exe", Keys({"F11COMMAND1"})}, {"RegEdit.exe", Keys({"F11COMMAND2"})}, {"NONE", Keys({"LOADINGSCREEN"})}, {"Intro.avi", Keys({"INTROAVIFILE"})},
        {"NivoraGlobal.cfg", Keys({"GLOBALFILE"})}, {"C:\\Mame\\ROMS\\", Keys({"ROMDIR"})},
        {"C:\\Mame\\snap\\", Keys({"SNAPDIR", "SNAPVIDEODIR", "CREDITSDIR", "SCREENSAVERDIR"})},
        {"C:\\NivOraFE\\Marquees\\", Keys({"MARQUEEDIR", "CUSTOMDIR1", "CUSTOMDIR2"})},
        {"C:\\NivOraFE\\MetaData\\", Keys({"METADATADIR"})}, {"plugins\\", Keys({"PLUGINDIR"})},
    };
    const std::vector<std::pair<int, std::set<std::string>>> numbers = {
        {-1, Keys({"FILTERDIALOGX", "FILTERDIALOGY"})},
        {0, Keys({"PAGEJUMP", "SLOWDOWN", "MARQUEELISTSPACE", "SMARTTEXTFONTSIZE", "SMARTTEXTFONTOFFSET",
                  "SMARTTEXTFONTOFFSETX", "MOUSETYPE", "LOADINGSCREENDELAY", "SCREENSAVERVIDEOMODE", "VIDEODELAY"})},
        {1, Keys({"LAYOUTORIENTATION", "FONTHEIGHTDIVISOR", "CREDITCOINCOUNTER1", "CREDITCOINCOUNTER2",
                  "SCREENSAVERTYPE", "LEDWIZMODESELECT", "LEDWIZMODESCREENSAVER", "LEDWIZMODEJEU"})},
        {2, Keys({"AUTOROTATEORIENTATION"})}, {3, Keys({"SONGPERCREDITS", "GPWIZFRONTENDMODE"})},
        {4, Keys({"FONTRATIO"})}, {5, Keys({"SCREENSAVERVIDEOMAX"})}, {10, Keys({"MOUSESENSITIVITY"})},
        {50, Keys({"HQVIDEOSPEED", "HQVIDEOSPEED1", "HQVIDEOSPEED2"})},
        {100, Keys({"REPEATKEYDELAY", "LEDWIZSCREENSAVERDELAYLOW"})}, {180, Keys({"SCREENSAVERDELAY"})},
        {480, Keys({"RESOLUTIONY", "WINDOWHEIGHT", "HQVIDEOHEIGHT", "HQVIDEOHEIGHT1", "HQVIDEOHEIGHT2"})},
        {500, Keys({"LOADSLEEP"})},
        {640, Keys({"RESOLUTIONX", "WINDOWWIDTH", "HQVIDEOWIDTH", "HQVIDEOWIDTH1", "HQVIDEOWIDTH2"})},
        {1000, Keys({"COINERDELAY", "LEDWIZSCREENSAVERDELAYHIGH"})}, {10000, Keys({"GAMEDEMODELAY"})},
        {40000, Keys({"LOADINGSCREENMAXDELAY"})},
        {16777215, Keys({"MISSINGMARQUEETEXTCOLOR", "SMARTTEXTFONTCOLOR", "CREDITSTEXTCOLOR"})},
    };
    std::set<std::string> checked;
    for (const auto& [value, keys] : texts) {
        for (const auto& key : keys) {
            EXPECT_EQ(TextValue(config, key.c_str()), value) << key;
            checked.insert(key);
        }
    }
    for (const auto& [value, keys] : numbers) {
        for (const auto& key : keys) {
            EXPECT_EQ(NumberValue(config, key.c_str()), value) << key;
            checked.insert(key);
        }
    }
    checked.insert("EXT");
    EXPECT_TRUE(config.m_vecExtensions.empty());
    EXPECT_EQ(checked.size(), 211u) << "every key has its default checked";

    EXPECT_EQ(config.m_strConfigFile, "Nivora.cfg");
    EXPECT_EQ(config.m_strFileName, "Nivora.cfg");
    EXPECT_EQ(config.m_nInactivityTime, 180000);
    EXPECT_EQ(config.m_nDelayBeforeInsert, 10000);
    EXPECT_EQ(config.m_bScreenMusicOn, "NO");
    EXPECT_EQ(config.m_KeyMap[KEY_DOWN], 40);
    EXPECT_EQ(config.m_KeyMap[KEY_RANDOMRUN_KEY], 117);
}

}  // namespace
