/*
 * Checks that a list of mixed event values gives them back by position to a reader of a matching
 * type. Read fills several outputs after comparing the count, Get fills one and logs a refusal,
 * and TryGet returns an optional. A LogCapture alive during a read collects its log lines; the
 * engine object test needs a BareRuntime, whose Step carries out a requested destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/NBEventArgs.h"
#include "support/BareRuntime.h"

using Nimbo::NBEventArgs;
using Nimbo::NBEventCallback;
using Nimbo::NBEventValue;

namespace {

enum class TipType { AD2Answer = 0, AD2SkipGame = 1 };
// Its numbers overlap those of TipType, so a refusal between the two comes from the type and not
// the value.
enum class OtherEnum { A, B };

struct Record {
    int id = 0;
};

class ArgumentMarker : public engine::Component {};

TEST(NBEventArgsTest, ReadsEachKindBackByPosition) {
    int calls = 0;
    auto record = std::make_shared<Record>(Record{7});
    const NBEventArgs args{5, true, "label", TipType::AD2SkipGame, record, NBEventCallback([&] { ++calls; })};
    ASSERT_EQ(args.Count(), 6u);
    int id = 0;
    bool flag = false;
    std::string text;
    TipType type = TipType::AD2Answer;
    std::shared_ptr<Record> shared;
    NBEventCallback callback;
    testing_support::LogCapture logs;
    ASSERT_TRUE(args.Read("E", id, flag, text, type, shared, callback));
    EXPECT_EQ(id, 5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "label");
    EXPECT_EQ(type, TipType::AD2SkipGame);
    EXPECT_EQ(shared->id, 7);
    callback();
    EXPECT_EQ(calls, 1);
    // A value stored as a shared_ptr also reads as a plain pointer to the same object, which
    // carries no ownership.
    Record* plain = nullptr;
    EXPECT_TRUE(args.Get(4, plain, "E"));
    EXPECT_EQ(plain, record.get());
    EXPECT_EQ(logs.Records().size(), 0u);
}

TEST(NBEventArgsTest, CheckedConversionsRefuseOtherKindsWithADebugLine) {
    struct Case {
        const char* what;
        NBEventValue value;
        bool asInt, asBool, asText, asTip, asRecord;
    };
    Record record;
    // An int reads as an enum and an enum as an int, but bool stays apart from int, and the text
    // "3" is not parsed. A null reads successfully as a record pointer.
    const Case cases[] = {
        {"int", 3, true, false, false, true, false},
        {"bool", false, false, true, false, false, false},
        {"text", "3", false, false, true, false, false},
        {"enum", TipType::AD2Answer, true, false, false, true, false},
        {"other enum", OtherEnum::B, true, false, false, false, false},
        {"plain", &record, false, false, false, false, true},
        {"none", nullptr, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture logs;
        NBEventArgs args;
        args.Add(c.value);
        int i = 0;
        bool b = false;
        std::string s;
        TipType t{};
        Record* r = nullptr;
        EXPECT_EQ(args.Get(0, i, "E"), c.asInt);
        EXPECT_EQ(args.Get(0, b, "E"), c.asBool);
        EXPECT_EQ(args.Get(0, s, "E"), c.asText);
        EXPECT_EQ(args.Get(0, t, "E"), c.asTip);
        EXPECT_EQ(args.Get(0, r, "E"), c.asRecord);
        // Each refused read adds 1: the int row accepts two of the five reads and so expects 3
        // lines.
        const int refused = !c.asInt + !c.asBool + !c.asText + !c.asTip + !c.asRecord;
        EXPECT_EQ(logs.Count("event 'E': argument 0 is"), refused);
    }
}

TEST(NBEventArgsTest, TooFewValuesIsADebugLineAndNothingIsRead) {
    testing_support::LogCapture logs;
    const NBEventArgs args{1};
    int a = 0, b = 0;
    EXPECT_FALSE(args.Read("ChangeStage", a, b));
    EXPECT_EQ(logs.Count("event 'ChangeStage' carries 1 argument, the handler needs 2"), 1);
    EXPECT_FALSE(args.TryGet<int>(1).has_value());
    EXPECT_EQ(args.TryGet<int>(0), 1);
}

TEST(NBEventArgsTest, MoreValuesThanTheInlineCapacityAreKept) {
    NBEventArgs args;
    for (int i = 0; i < 9; ++i) args.Add(i * 10);
    ASSERT_EQ(args.Count(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(args.TryGet<int>(static_cast<std::size_t>(i)), i * 10);
    // Copied while holding nine values, so index 8 checks that those beyond the inline capacity
    // are copied too.
    const NBEventArgs copy = args;
    EXPECT_EQ(copy.TryGet<int>(8), 80);
}

TEST(NBEventArgsTest, AnEngineObjectReadsBackAsItsTypeAndAsNothingOnceDestroyed) {
    testing_support::BareRuntime runtime;
    engine::GameObject& go = engine::GameObject::Create("Slot");
    ArgumentMarker& marker = go.AddComponent<ArgumentMarker>();
    const NBEventArgs args{&marker, &go};

    ArgumentMarker* readArgument = nullptr;
    engine::Ref<ArgumentMarker> readRef;
    engine::GameObject* readObject = nullptr;
    EXPECT_TRUE(args.Read("E", readArgument, readObject));
    EXPECT_EQ(readArgument, &marker);
    EXPECT_EQ(readObject, &go);
    EXPECT_TRUE(args.Get(0, readRef, "E"));
    EXPECT_EQ(readRef.Get(), &marker);
    ArgumentMarker* wrong = &marker;
    EXPECT_FALSE(args.Get(1, wrong, "E")) << "a GameObject is not an ArgumentMarker";

    engine::Object::Destroy(&go);
    runtime.Step();
    // Reading a destroyed component still succeeds but yields null, so a handler has to test the
    // pointer as well as the result. readRef was filled before the destruction and turns false
    // without being read again.
    EXPECT_TRUE(args.Get(0, readArgument, "E"));
    EXPECT_EQ(readArgument, nullptr);
    EXPECT_FALSE(readRef);
}

}  // namespace
