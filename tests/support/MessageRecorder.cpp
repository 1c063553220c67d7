/*
 * Turns message calls into lines of text: each handler set up by Register formats its argument as
 * a string and passes it to Record, which appends one line to the list in call order.
 */
#include "support/MessageRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/TypeRegistry.h"

namespace testing_support {

// SetFlag(true) on an object named Door is stored as "Door.SetFlag(true)"; a message without an
// argument leaves empty brackets.
void MessageRecorder::Record(std::string_view message, const std::string& argument) {
    m_Calls.push_back(engine::Str(GetGameObject().GetName(), ".", message, "(", argument, ")"));
}

void MessageRecorder::Register() {
    engine::TypeRegistry::Get()
        .Component<MessageRecorder>("MessageRecorder")
        .Message("Welcome", [](MessageRecorder& r) { r.Record("Welcome", ""); })
        .Message("SetFlag", [](MessageRecorder& r, bool flag) { r.Record("SetFlag", flag ? "true" : "false"); })
        .Message("SetCount", [](MessageRecorder& r, int count) { r.Record("SetCount", std::to_string(count)); })
        .Message("SetSpeed", [](MessageRecorder& r, float speed) { r.Record("SetSpeed", engine::Str(speed)); })
        .Message("SetLabel", [](MessageRecorder& r, const std::string& label) { r.Record("SetLabel", label); })
        .Message("SetTarget", [](MessageRecorder& r, engine::GameObject* target) {
            // A call without a target is kept as the text null, not dereferenced.
            r.Record("SetTarget", target ? target->GetName() : "null");
        });
}

}  // namespace testing_support
