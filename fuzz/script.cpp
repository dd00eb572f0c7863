// --script files: parsed, then every event delivered over the script's time on a small screen.
#include <vector>

#include "engine/platform/ScriptedInput.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::ScriptedInput script = engine::ScriptedInput::Parse(std::string(fuzz::Text(data, size)), error);
    if (!error.empty()) return 0;
    std::vector<engine::PlatformEvent> events;
    for (double t : {0.0, 1.0, 60.0, 1e9}) script.Deliver(t, {320, 240}, events);
    return 0;
}
