/*
 * Feeds damaged figure layouts to BimblyFigure::Build and checks that a root still comes back,
 * that unusable parts are missing and that the game can step afterwards. A case writes its JSON
 * into a fresh temporary asset folder, starts a headless runtime on that folder, builds the boy
 * and runs three frames. One test damages a single part between two sound ones; the other damages
 * the document as a whole or its numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "TestRuntime.h"
#include "game/character/BimblyFigure.h"
#include "game/world/WorldObject.h"

namespace {

/// A runtime whose asset folder holds only the figure layout under test.
struct FigureFolder {
    // An empty layout writes no file, so that case exercises a missing figure file instead of an
    // empty one.
    explicit FigureFolder(const std::string& layout) {
        if (!layout.empty()) folder.Write("figures/boy.json", layout);
    }
    static engine::RuntimeOptions Options(const std::filesystem::path& root) {
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        o.assetDir = root;
        return o;
    }
    BimblyFigure::Parts Build() {
        return BimblyFigure::Build(t.Create("Stage"), {.figure = "figures/boy.json", .chair = "", .controller = "anim/boy.json"});
    }
    // Must stay above `t`: members are built in declaration order, so the folder's path exists
    // when the runtime takes it, and the runtime is destroyed before the folder.
    test::TempDir folder{"figure"};
    test::TestRuntime t{{.headless = true}, Options(folder.Path())};
};

// The entry under test sits between Body and ArmLeft, so a reader that gave up at the damaged
// entry would lose the arm and fail the test.
std::string Layout(const std::string& head) {
    return R"({"pixelsPerUnit": 100, "parts": [
      {"name": "Body", "sprite": "art/boy/body.svg", "size": [136, 146], "z": 10},
      )" + head + R"(,
      {"name": "ArmLeft", "parent": "Body", "size": [40, 90], "position": [50, 60], "z": 12}]})";
}

TEST(DamagedFigure, APartWithAWrongTypedFieldIsSkippedAndTheRestIsBuilt) {
    const char* heads[] = {
        R"({"name": "Head", "parent": "Body", "size": ["a", 1]})",
        R"({"name": "Head", "parent": 7})",
        R"({"name": "Head", "parent": "Body", "z": "top"})",
        R"({"name": "Head", "parent": "Body", "sprite": ["art/boy/head.svg"]})",
        R"({"name": "Head", "parent": "Body", "pivot": [0.5]})",
        R"({"name": "Head", "parent": "Body", "position": {"x": 1}})",
        R"({"name": ["Head"]})",
        R"("Head")",
    };
    for (const char* head : heads) {
        SCOPED_TRACE(head);
        FigureFolder f(Layout(head));
        const BimblyFigure::Parts boy = f.Build();
        ASSERT_TRUE(boy.root);
        EXPECT_FALSE(boy.head);
        EXPECT_TRUE(boy.body);
        EXPECT_TRUE(boy.leftArm);
        // The path also proves that the arm still hangs under its parent.
        EXPECT_NE(boy.root->transform.Find("Body/ArmLeft"), nullptr);
        f.t.Step(3);
    }
}

TEST(DamagedFigure, HugeNumbersAndABrokenDocumentStillBuildABoy) {
    struct Case {
        const char* what;
        std::string layout;
        bool hasBody;
    };
    const Case cases[] = {
        {"huge numbers", R"({"pixelsPerUnit": 1e300, "parts": [{"name": "Body", "size": [1e300, -1e300], "position": [1e300, 1e300],
                              "pivot": [1e300, 0], "z": 1e300}]})", true},
        {"no pixels per unit", R"({"pixelsPerUnit": "many", "parts": [{"name": "Body", "size": [10, 10]}]})", true},
        {"zero pixels per unit", R"({"pixelsPerUnit": 0, "parts": [{"name": "Body", "size": [10, 10]}]})", true},
        {"parts of the wrong type", R"({"parts": {"Body": {}}})", false},
        {"truncated", R"({"parts": [{"name": "Body", "size": [1)", false},
        {"empty", "", false},
        {"not an object", "[1, 2, 3]", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        FigureFolder f(row.layout);
        const BimblyFigure::Parts boy = f.Build();
        ASSERT_TRUE(boy.root);
        EXPECT_EQ(static_cast<bool>(boy.body), row.hasBody);
        if (boy.body) {
            const glm::vec3 p = boy.body->HostTransform().Position();
            // 1e300 is far above the float limit of about 3.4e38, so an unchecked conversion could
            // not give a finite position.
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
        f.t.Step(3);
    }
}

}  // namespace
