#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A registered template makes a named, built child wherever it is instantiated, each time a
// new one; an unknown name makes nothing; a template registered again is replaced.
TEST(ObjectTemplates, InstantiateBuildsANewNamedChildEachTimeAndNothingForAnUnknownName) {
    test::TestRuntime t;
    engine::ObjectTemplates& templates = engine::ObjectTemplates::For(t.runtime);
    templates.Register("Blob", [](engine::GameObject& o) {
        o.CreateChild("Foam");
        o.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.sprite = "a.svg"; });
    });
    engine::GameObject& head = t.Create("Head");
    engine::GameObject* first = templates.Instantiate("Blob", head);
    engine::GameObject* second = templates.Instantiate("Blob", head);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(first->Name(), "Blob");
    EXPECT_EQ(first->transform.Parent(), &head.transform);
    EXPECT_NE(first->FindChild("Foam"), nullptr);
    EXPECT_EQ(head.transform.ChildCount(), 2u);

    EXPECT_EQ(templates.Instantiate("Nothing", head), nullptr);
    EXPECT_EQ(head.transform.ChildCount(), 2u);

    templates.Register("Blob", [](engine::GameObject& o) { o.CreateChild("Bigger"); });
    EXPECT_NE(templates.Instantiate("Blob", head)->FindChild("Bigger"), nullptr);
    test::TestRuntime next;
    EXPECT_FALSE(engine::ObjectTemplates::For(next.runtime).Has("Blob")) << "a new run starts without templates";
}

}  // namespace
