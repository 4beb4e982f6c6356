// The script host's share of one frame: the configuration script's OnFrameDisplay and three
// OnLayerDisplay events, then PluginRender in 8 plug-in slots. The texts are preprocessed files
// like the demo cabinet's (globals rewritten into the object's stores, common functions in front of
// every event), each run in its own engine through the script object's dispatch table. The display
// is not set up, so the drawing calls return at once: the figure is the scripts' own time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "frontend/core/front_end_config.h"
#include "frontend/scripting/script_host.h"

namespace {

const char* const kConfigScript = R"(' FRAMESCRIPT=YES; LAYERSCRIPT=YES;
NivoraDef GlobalVariables
integer G_Frames;
integer G_Layer;
string G_Selected;
end NivoraDef
NivoraDef CommonFunctions
Function FooterText()
    FooterText = "Frame " & G_Frames & "  -  " & G_Selected
End Function
end NivoraDef
NivoraEvent OnFrameDisplay
G_Frames=G_Frames+1
G_Selected=GameListGetSelectedGame
SetTextColor 255, 255, 0
DrawText 16, 566, FooterText(), 10, 24
end NivoraEvent
NivoraEvent OnLayerDisplay
G_Layer=GetCurrentLayer
If G_Layer = 2 Then DrawText 16, 700, "Layer " & G_Layer, 8, 16
end NivoraEvent
)";

const char* const kPlugin = R"(NivoraDef GlobalVariables
integer G_Ticks;
end NivoraDef
NivoraEvent PluginRender
G_Ticks=G_Ticks+1
SetTextColor 0, 255, 0
DrawText 860, 8, Right("0" & Hour(Now), 2) & ":" & Right("0" & Minute(Now), 2) & ":" & Right("0" & Second(Now), 2), 14, 28
If GetKeyCode = 112 Then StoreStringVar 1, "key"
end NivoraEvent
)";

void BM_OneFrameOfScripts(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nivora_scripting_bench";
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 8; ++i) std::ofstream(folder / ("p" + std::to_string(i) + ".nivplug")) << kPlugin;
    g_Config = CFrontEndConfig("Nivora.cfg");
    g_Config.m_strPluginDir = folder.string() + "/";
    g_Config.m_bPluginBrowse = "YES";

    CScriptHost host({[] {}, [] { return false; }, {}});
    host.StartConfigScriptEngine();
    host.PreprocessConfigScript(kConfigScript);
    host.LoadPlugins("Nivora.cfg");
    host.RecreatePluginEngines();
    host.ConfigObject().SetSelectedGame("pacman.zip", 3);
    for (auto _ : state) {
        host.RunConfigEvent(ConfigEvent::OnFrameDisplay);
        for (int layer = 1; layer <= 3; ++layer) {
            host.ConfigObject().SetCurrentLayer(layer);
            host.RunConfigEvent(ConfigEvent::OnLayerDisplay);
        }
        host.RaisePluginRender();
    }
    if (host.LastFailure() != nullptr) state.SkipWithError(host.LastFailure()->error.c_str());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OneFrameOfScripts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
