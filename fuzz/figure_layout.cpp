// Figure layouts (assets/figures/boy.json, chair.json): the boy built from the layout, stepped
// a few frames, and taken down again.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzSupport.h"
#include "game/character/BimblyFigure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static const std::filesystem::path assets = fuzz::ScratchDir() / "figure-assets";
    static fuzz::FuzzRuntime rt(assets);
    fuzz::WriteFile(assets / "figures" / "boy.json", fuzz::Text(data, size));
    engine::GameObject& room = rt.runtime.GetScenes().ActiveScene().CreateObject("Room");
    BimblyFigure::Build(room, BimblyFigure::Desc{.figure = "figures/boy.json", .chair = "", .controller = "anim/none.json"});
    rt.Step(2);
    rt.runtime.Destroy(room);
    rt.Step();
    return 0;
}
