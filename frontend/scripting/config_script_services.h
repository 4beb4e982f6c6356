// The configuration script's services while the script engine is not part of the front end yet:
// start-up goes on without a configuration script, as it does when no engine can be created.
#pragma once

#include "frontend/scripting/script_services.h"

class CNoScriptServices : public IScriptServices {
public:
    void StartConfigScriptEngine() override {}
    void BindConfigScriptObject() override {}
};
