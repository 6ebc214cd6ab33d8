#include "app/script_port.h"

// A desktop run takes its commands from --script.
void openScriptPort(engine::Engine&, const std::function<void(ScriptRunner&)>&) {}
