#pragma once
#include <string>
#include <string_view>

/// The picture that stands for each activity and each group of activities, so a child who
/// cannot read still finds the way: art/activities/<name>.svg and art/groups/<group>.svg, the
/// names of assets/activities.json in lower snake case ("MusicSchool" is music_school.svg).
namespace ActivityPictures {
std::string ForActivity(std::string_view activity);
std::string ForGroup(std::string_view group);
}  // namespace ActivityPictures
