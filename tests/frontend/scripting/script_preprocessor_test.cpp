// The preprocessor's table of cases, the rewritten texts run in the real engine.
#include "frontend/scripting/script_preprocessor.h"

#include <gtest/gtest.h>

#include <memory>

#include "frontend/scripting/script_object.h"
#include "platform/script/engine.h"
#include "script_recorders.h"

namespace {

std::string ConfigFile(const std::string& globals, const std::string& frame) {
    return "' FRAMESCRIPT=YES;\r\nNivoraDef GlobalVariables\r\n" + globals +
           "\r\nend NivoraDef\r\nNivoraEvent OnFrameDisplay\r\n" + frame + "\r\nend NivoraEvent\r\n";
}

// The frame event's text after preprocessing FILE, without the common-functions prefix.
std::string FrameText(const std::string& file) {
    ConfigScriptTexts texts;
    PreprocessConfigScript(texts, file);
    const std::string& text = texts.events[static_cast<std::size_t>(ConfigEvent::OnFrameDisplay)];
    return text.substr(text.find("\r\n") + 2);
}

}  // namespace

TEST(ScriptPreprocessor, RewritesDeclaredNamesAsPlainText) {
    struct Case {
        const char* globals;
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {"integer G_Score;", "G_Score=G_Score+1", "\r\nStoreIntVar 0,GetIntVar(0)+1\r\n"},
        // A blank before "=" is no assignment.
        {"integer G_x;", "G_x = 5", "\r\nGetIntVar(0) = 5\r\n"},
        // A comparison written without blanks becomes a store: kept as it is, owners rely on it.
        {"integer G_x;", "If G_x=3 Then", "\r\nIf StoreIntVar 0,3 Then\r\n"},
        // A name that begins a later name is replaced inside it too.
        {"integer G_A; integer G_AB;", "G_AB=1", "\r\nGetIntVar(0)B=1\r\n"},
        // Strings and floats, each kind counted from 0.
        {"string G_s; float G_f; integer G_i;", "G_s=\"a\" : G_f=G_i",
         "\r\nStoreStringVar 0,\"a\" : StoreFloatVar 0,GetIntVar(0)\r\n"},
        // Capital "Integer" is no declaration; "G_" may stand anywhere in a name.
        {"Integer G_x; integer MyG_y;", "G_x=MyG_y", "\r\nG_x=GetIntVar(0)\r\n"},
        // Inside string literals and comments too.
        {"integer G_n;", "x = \"G_n\" ' G_n", "\r\nx = \"GetIntVar(0)\" ' GetIntVar(0)\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameText(ConfigFile(c.globals, c.code)), c.expected) << c.code;
}

TEST(ScriptPreprocessor, RewrittenGlobalsLiveInTheObjectsStoresAcrossRuns) {
    ConfigScriptTexts texts;
    PreprocessConfigScript(texts, ConfigFile("integer G_Score; string G_Name;", "G_Score=G_Score+1\r\nG_Name=\"n\" & G_Score"));
    auto object = std::make_shared<CScriptObject>();
    nivora::script::Engine engine;
    engine.AddNamedItem("ScriptObject", object, true);
    const std::string& frame = texts.events[static_cast<std::size_t>(ConfigEvent::OnFrameDisplay)];
    ASSERT_TRUE(engine.Run(frame)) << engine.last_error().description;
    ASSERT_TRUE(engine.Run(frame)) << engine.last_error().description;
    EXPECT_EQ(object->m_anIntVars[0], 2);
    EXPECT_EQ(object->m_astrStringVars[0], "n2");
}

TEST(ScriptPreprocessor, BadDeclarationsStopWithTheirMessageAndKeepEarlierTexts) {
    std::string many;
    for (int i = 0; i < 256; ++i) many += "integer G_v" + std::to_string(i) + ";";
    struct Case {
        std::string globals;
        std::string message;
    };
    const Case cases[] = {
        // The integer scan finds "integer" inside the name and takes "count".
        {"string G_integer_count;", "Invalid declaration for count. 'G_' prefix missing."},
        {"integer G_x", "Missing ';' at the end of a global variable declaration"},
        // The keyword at the very end of the section: nothing after it to take.
        {"integer", "Missing ';' at the end of a global variable declaration"},
        {many, "Max integer global variable definition reached."},
    };
    for (const Case& c : cases) {
        MessageRecorder messages;
        ConfigScriptTexts texts;
        PreprocessConfigScript(texts, ConfigFile("integer G_ok;", "G_ok=1"));
        const std::string before = texts.events[static_cast<std::size_t>(ConfigEvent::OnFrameDisplay)];
        const ConfigScriptOptions options = PreprocessConfigScript(texts, ConfigFile(c.globals, "G_other=2"));
        ASSERT_EQ(messages.messages.size(), 1u) << c.globals;
        EXPECT_EQ(messages.messages[0], c.message);
        EXPECT_EQ(texts.events[static_cast<std::size_t>(ConfigEvent::OnFrameDisplay)], before);
        EXPECT_EQ(options.frame, "YES");  // the flags are read before the declarations
    }
}

TEST(ScriptPreprocessor, TwoHundredFiftyFiveDeclarationsAreAccepted) {
    std::string many;
    for (int i = 0; i < 255; ++i) many += "integer G_v" + std::to_string(i) + ";";
    MessageRecorder messages;
    ConfigScriptTexts texts;
    PreprocessConfigScript(texts, ConfigFile(many, "G_v254=1"));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(texts.declarations.integers.size(), 255u);
}

TEST(ScriptPreprocessor, MissingEndMarkersBecomeTheErrorLineThatShowsEachRun) {
    const std::string file =
        "NivoraDef CommonFunctions\r\nSub Helper\r\nEnd Sub\r\nend NivoraDef\r\nNivoraEvent OnFrameDisplay\r\nx = 1\r\n";
    ConfigScriptTexts texts;
    const ConfigScriptOptions options = PreprocessConfigScript(texts, file);
    EXPECT_EQ(options.frame, "NO");
    const std::string& frame = texts.events[static_cast<std::size_t>(ConfigEvent::OnFrameDisplay)];
    EXPECT_EQ(frame, "showMessage \"Nivora Script Error :end NivoraEvent not found for OnFrameDisplay\"\r\n");

    MessageRecorder messages;
    nivora::script::Engine engine;
    engine.AddNamedItem("ScriptObject", std::make_shared<CScriptObject>(), true);
    ASSERT_TRUE(engine.Run(frame));
    ASSERT_TRUE(engine.Run(frame));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0], "Nivora Script Error :end NivoraEvent not found for OnFrameDisplay");

    ConfigScriptTexts common;
    PreprocessConfigScript(common, "NivoraDef CommonFunctions\r\nSub A\r\n");
    EXPECT_EQ(common.common_functions, "showMessage \"Nivora Script Error :end NivoraDef not found for CommonFunctions\"\r\n");
}

TEST(ScriptPreprocessor, EventTextsStartWithTheCommonFunctions) {
    ConfigScriptTexts texts;
    PreprocessConfigScript(texts, "NivoraDef CommonFunctions\r\nSub A\r\nEnd Sub\r\nend NivoraDef\r\n"
                                  "NivoraEvent OnInitConfig\r\nA\r\nend NivoraEvent\r\n");
    EXPECT_EQ(texts.events[0], "\r\nSub A\r\nEnd Sub\r\n\r\n\r\nA\r\n");
    // A later file without the section keeps the text.
    PreprocessConfigScript(texts, "nothing here");
    EXPECT_EQ(texts.events[0], "\r\nSub A\r\nEnd Sub\r\n\r\n\r\nA\r\n");
}

TEST(ScriptPreprocessor, PluginFilesSetTheRenderFlagAndQuietEndsOfThreeEvents) {
    PluginScriptTexts texts;
    PreprocessPluginScript(texts, "NivoraEvent PluginRender\r\nx=1\r\nend NivoraEvent\r\nNivoraEvent PluginScreenSaverStart\r\n");
    EXPECT_TRUE(texts.has_render);
    EXPECT_EQ(texts.events[static_cast<std::size_t>(PluginEvent::PluginRender)], "\r\n\r\nx=1\r\n");
    EXPECT_EQ(texts.events[static_cast<std::size_t>(PluginEvent::PluginScreenSaverStart)], "");
    PreprocessPluginScript(texts, "NivoraEvent PluginExit\r\n");
    EXPECT_FALSE(texts.has_render);  // cleared by a file without the section
    EXPECT_EQ(texts.events[static_cast<std::size_t>(PluginEvent::PluginExit)],
              "showMessage \"Nivora Script Error :end NivoraEvent not found for PluginExit\"\r\n");
}

TEST(ScriptPreprocessor, OptionFlagsAreFoundAnywhere) {
    ConfigScriptTexts texts;
    const ConfigScriptOptions o = PreprocessConfigScript(texts, "' CONTROLSCRIPT=YES; LAYERSCRIPT=YES; INPUTSCRIPT=NO;");
    EXPECT_EQ(o.frame, "NO");
    EXPECT_EQ(o.control, "YES");
    EXPECT_EQ(o.layer, "YES");
    EXPECT_EQ(o.input, "NO");
}
