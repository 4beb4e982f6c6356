// What the front end's core asks of the scripting subsystem at start-up.
// The scripting subsystem implements it; tests use a recording fake.
#pragma once

class IScriptServices {
public:
    virtual ~IScriptServices() = default;

    // Starts the configuration script's engine once per run; failures show their message box and
    // leave the engine not ready.
    virtual void StartConfigScriptEngine() = 0;
    // Hands the configuration script's object the record and the game lists.
    virtual void BindConfigScriptObject() = 0;
};
