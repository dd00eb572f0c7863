#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/DevicePermissions.h"
#include "engine/services/ScriptedDevicePermissions.h"
#include "game/notifications/PermissionHandler.h"
#include "game/ui/flow/WholeGame.h"

namespace {

// At every start the three permissions are asked for, microphone, storage, camera, one second
// apart, whatever the answers; a desktop checks the camera and the Pictures folder.
TEST(PermissionHandler, AsksMicrophoneStorageAndCameraOneSecondApartAtStart) {
    test::WholeGame g;
    const std::vector<nlohmann::json> asked = g.t.Events("permission_asked");
    ASSERT_EQ(asked.size(), 3u);
    const std::vector<std::string> order{"android.permission.RECORD_AUDIO", "android.permission.WRITE_EXTERNAL_STORAGE",
                                         "android.permission.CAMERA"};
    for (std::size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(asked[i]["permission"], order[i]);
        if (i == 0) continue;
        EXPECT_NEAR(asked[i]["t"].get<double>() - asked[i - 1]["t"].get<double>(), PermissionHandler::SECONDS_APART, 1.0 / 60);
    }
    std::vector<std::string> checked;
    for (const auto& line : g.t.Events("permission_checked")) checked.push_back(line["access"]);
    EXPECT_EQ(checked, (std::vector<std::string>{"pictures", "camera"})) << "the microphone reports itself when it starts";
    g.t.StepSeconds(5.0);
    EXPECT_EQ(g.t.Events("permission_asked").size(), 3u) << "asked once a run";
}

}  // namespace
