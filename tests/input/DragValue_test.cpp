/*
 * Checks the two ways a drag value holds its data. A scene object is referred to without being
 * kept alive, so it reads as nothing once the engine frees it, whereas a plain object is shared
 * with whoever made it. Reading goes by type and gives null for a type that does not fit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "input/DragDataInfo.h"
#include "input/DragEntryComponent.h"
#include "input/DragValue.h"
#include "support/BareRuntime.h"

using engine::GameObject;
using Nimbo::DragValue;

namespace {

struct ItemData {
    int id = 0;
};
struct OtherData {};
class Entry : public Nimbo::DragEntryComponent {};

TEST(DragValueTest, ASceneObjectIsHeldByReferenceAndReadsAsNothingOnceFreed) {
    testing_support::BareRuntime runtime;
    GameObject& source = GameObject::Create("Source");
    Entry& entry = GameObject::Create("Entry").AddComponent<Entry>();
    Nimbo::DragDataInfo info;
    info.DragEntry = &entry;
    info.Data = DragValue(&source);
    info.otherData = DragValue(&entry);

    EXPECT_EQ(info.Data.GetObject(), &source);
    EXPECT_EQ(info.Data.As<GameObject>(), &source);
    EXPECT_EQ(info.Data.As<engine::Transform>(), nullptr);
    // The value was made from an Entry, and a scene object is also found under its base type.
    EXPECT_EQ(info.otherData.As<Nimbo::DragEntryComponent>(), &entry);
    EXPECT_EQ(info.Data.As<ItemData>(), nullptr);

    engine::Object::Destroy(&source);
    engine::Object::Destroy(&entry.GetGameObject());
    // Destroy takes effect by the end of this step, so the references are checked after it.
    runtime.Step();
    EXPECT_FALSE(info.Data.HasValue());
    EXPECT_EQ(info.Data.As<GameObject>(), nullptr);
    EXPECT_EQ(info.otherData.GetObject(), nullptr);
    EXPECT_FALSE(info.DragEntry);
}

TEST(DragValueTest, APlainObjectIsSharedAndFoundAsTheTypeItWasMadeWith) {
    auto item = std::make_shared<ItemData>();
    DragValue value(item);
    ASSERT_TRUE(value.HasValue());
    EXPECT_EQ(value.As<ItemData>(), item.get());
    value.As<ItemData>()->id = 7;
    EXPECT_EQ(item->id, 7) << "the drop target changes the source's object";
    EXPECT_EQ(value.As<OtherData>(), nullptr);
    EXPECT_EQ(value.GetObject(), nullptr);
    EXPECT_FALSE(DragValue().HasValue());
    // A null shared pointer counts as no value.
    EXPECT_FALSE(DragValue(std::shared_ptr<ItemData>()).HasValue());
}

}  // namespace
