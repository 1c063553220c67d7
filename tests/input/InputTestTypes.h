#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/RectTransform.h"
#include "framework/FrameworkInstall.h"
#include "input/DragEntryComponent.h"
#include "input/DropComponent.h"
#include "input/IDrag.h"
#include "input/INBRaycastFilter.h"
#include "input/InputInstall.h"
#include "input/MSDragComponent.h"
#include "input/UIDragEntry.h"
#include "support/CallRecorder.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

// Components the input fixture's scenes use. Each logs "Object.Call" lines into the
// shared log while a test has set it.
namespace input_test {

inline testing_support::CallLog* g_Log = nullptr;

inline void Record(const engine::Object& object, const std::string& call) {
    if (g_Log) g_Log->Add(object.GetName() + "." + call);
}

// Logs pointer down, up and click (with the click count).
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { Record(GetGameObject(), "Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Record(GetGameObject(), "Up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        Record(GetGameObject(), "Click" + std::to_string(data.clickCount));
    }
};

// Logs the engine's drag events.
class DragLog : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { Record(GetGameObject(), "BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Record(GetGameObject(), "Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Record(GetGameObject(), "EndDrag"); }
};

// The click handler of a bag slot: reads and clears its MSDragComponent's isDraging, so
// that the click ending a drag of the slot is swallowed ("TapSwallowed") and any other
// is taken ("Tapped").
class SlotTapLog : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override {
        auto* slot = GetGameObject().GetComponent<Nimbo::MSDragComponent>();
        if (slot && slot->isDraging) {
            slot->isDraging = false;
            Record(GetGameObject(), "TapSwallowed");
            return;
        }
        Record(GetGameObject(), "Tapped");
    }
};

// A raycast filter with a fixed answer.
class TestFilter : public engine::Component, public Nimbo::INBRaycastFilter {
public:
    bool m_Valid = true;
    bool IsRaycastValid() override { return m_Valid; }
};

// A drop target that logs its judge and its drop; m_Accept is the judge's answer.
class RecordingDrop : public Nimbo::DropComponent {
public:
    bool m_Accept = true;
    bool DropJudge(Nimbo::DragDataInfo&) override {
        Record(GetGameObject(), "Judge");
        return m_Accept;
    }
    void OnDrop(Nimbo::DragDataInfo&) override { Record(GetGameObject(), "OnDrop"); }
};

// Logs how its drag ends and removes its own object, as every entry must.
class RecordingEntry : public Nimbo::DragEntryComponent {
public:
    int moves = 0;
    engine::Vector3 lastPointer{-1, -1, -1};
    engine::Camera* lastCamera = nullptr;

    void MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) override {
        ++moves;
        lastPointer = mousePosition;
        lastCamera = camera;
    }
    void OnDrop(bool isDrop, Nimbo::DragDataInfo&) override {
        Record(GetGameObject(), isDrop ? "OnDrop(true)" : "OnDrop(false)");
        engine::Object::Destroy(&GetGameObject());
    }
    void ForceDestroy() override {
        Record(GetGameObject(), "ForceDestroy");
        engine::Object::Destroy(&GetGameObject());
    }
};

// A UI entry that logs how its drag ends and removes itself.
class RecordingUIEntry : public Nimbo::UIDragEntry {
public:
    void BeginDrag(const Nimbo::DragValue& data) override {
        if (const auto* source = data.As<engine::GameObject>()) Record(GetGameObject(), "BeginDrag(" + source->GetName() + ")");
    }
    void OnDrop(bool isDrop, Nimbo::DragDataInfo&) override {
        Record(GetGameObject(), isDrop ? "OnDrop(true)" : "OnDrop(false)");
        engine::Object::Destroy(&GetGameObject());
    }
    void ForceDestroy() override { engine::Object::Destroy(&GetGameObject()); }
};

// A drag source: makes a UI entry named "<source>Entry" under Canvas/DragLayer, with
// the source object as the dragged data. With m_Decline it starts nothing.
class TestDragSource : public engine::Component, public Nimbo::IDrag {
public:
    bool m_Decline = false;

    std::shared_ptr<Nimbo::DragDataInfo> StartDrag() override {
        Record(GetGameObject(), "StartDrag");
        if (m_Decline) return nullptr;
        engine::GameObject* layer = engine::GameObject::Find("Canvas/DragLayer");
        engine::GameObject& entryObject =
            engine::GameObject::Create(GetGameObject().GetName() + "Entry", layer ? &layer->GetTransform() : nullptr);
        entryObject.AddComponent<engine::RectTransform>();
        auto& entry = entryObject.AddComponent<RecordingUIEntry>();
        auto info = std::make_shared<Nimbo::DragDataInfo>();
        info->DragEntry = &entry;
        info->Data = Nimbo::DragValue(&GetGameObject());
        entry.BeginDrag(info->Data);
        return info;
    }
};

inline void RegisterTestTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Component<PointerLog>("PointerLog");
    registry.Component<DragLog>("DragLog");
    registry.Component<SlotTapLog>("SlotTapLog");
    registry.Component<TestFilter>("TestFilter").Field("m_Valid", &TestFilter::m_Valid);
    registry.Component<RecordingDrop>("RecordingDrop").Field("m_Accept", &RecordingDrop::m_Accept);
    registry.Component<TestDragSource>("TestDragSource").Field("m_Decline", &TestDragSource::m_Decline);
}

// The framework with pointer input on the input fixture, started on `scene`.
inline testing_support::HarnessOptions FixtureOptions(const std::string& scene) {
    RegisterTestTypes();
    testing_support::HarnessOptions options;
    options.content = testing_support::FixtureContent("input-basic");
    options.scene = scene;
    options.install = [](engine::Engine& engine) {
        Nimbo::InstallFramework(engine);
        Nimbo::InstallInput(engine);
    };
    return options;
}

// Sets the shared log for the life of a test.
class LogScope {
public:
    explicit LogScope(testing_support::CallLog& log) { g_Log = &log; }
    ~LogScope() { g_Log = nullptr; }
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
};

}  // namespace input_test
