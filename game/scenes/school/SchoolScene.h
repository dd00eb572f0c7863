#pragma once

namespace engine {
class SceneManager;
}

/// The two classrooms: "RhymeSchool", where Bimbly says nursery rhymes, and "ActingSchool",
/// where he plays little scenes; each with its lessons in the shop and a light switch.
namespace SchoolScene {
constexpr const char* RHYME = "RhymeSchool";
constexpr const char* ACTING = "ActingSchool";
void RegisterRhyme(engine::SceneManager& scenes);
void RegisterActing(engine::SceneManager& scenes);
}  // namespace SchoolScene
