// The configuration script as the rest of the front end drives it: its engine, the objects it is
// handed, its sections, and the input and selection it is told about.
#pragma once

#include <cstdint>
#include <string>

// Sections of the configuration script that the paint runs.
enum class ConfigScriptSection { OnFrameDisplay, OnLayerDisplay };

class IConfigScript {
public:
    virtual ~IConfigScript() = default;

    // Started once per run; false while it is not ready.
    virtual bool StartEngine() = 0;
    virtual bool Ready() = 0;
    // Hands the record, the lists and the display to the script and the ready plug-ins.
    virtual void BindObjects() = 0;
    // Splits the script's text into its sections and reads its options.
    virtual void Preprocess(const std::string& text) = 0;
    virtual void RunOnInitConfig() = 0;
    virtual void RunSection(ConfigScriptSection section) = 0;
    virtual void RunOnControlAction() = 0;
    virtual void RunOnInputTest() = 0;

    virtual void SetSelectedGame(const std::string& key, int index) = 0;
    virtual void SetPluginSelectedGame(int slot, const std::string& key, int index) = 0;
    virtual bool PluginReady(int slot) = 0;
    virtual void SetCurrentLayer(int layer) = 0;
    virtual void RaisePluginRender() = 0;

    virtual void SetKeyCode(std::uint16_t vk) = 0;
    virtual void SetPointerPosition(int x, int y) = 0;
    virtual void SetPointerButton1(bool down) = 0;
    virtual void SetPointerButton2(bool down) = 0;
    virtual void SetActionKeyPressed(const std::string& word) = 0;
};
