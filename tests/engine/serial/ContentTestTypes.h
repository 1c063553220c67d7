/*
 * Gives the loader and copy tests a component, Linker, whose fields cover numbers, text, a colour,
 * single references and a list of references. RegisterTestTypes must run before content that names
 * these types is loaded.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "support/CallRecorder.h"

namespace content_test {

// A component with fields of the kinds content uses, for loader and copy tests.
class Linker : public engine::Component {
public:
    int m_Count = 0;
    float m_Speed = 1;
    std::string m_Label;
    engine::Color m_Tint;
    engine::Ref<engine::GameObject> m_Target;
    engine::Ref<testing_support::LifecycleRecorder> m_Recorder;
    std::vector<engine::Ref<engine::GameObject>> m_Others;
};

inline void RegisterTestTypes() {
    engine::TypeRegistry::Get().Component<testing_support::LifecycleRecorder>("LifecycleRecorder");
    // The strings are the keys used in the JSON files. A new member of Linker has to be added here
    // as well to be read from content.
    engine::TypeRegistry::Get()
        .Component<Linker>("Linker")
        .Field("m_Count", &Linker::m_Count)
        .Field("m_Speed", &Linker::m_Speed)
        .Field("m_Label", &Linker::m_Label)
        .Field("m_Tint", &Linker::m_Tint)
        .Field("m_Target", &Linker::m_Target)
        .Field("m_Recorder", &Linker::m_Recorder)
        .Field("m_Others", &Linker::m_Others);
}

// ProjectSettings.json with the given build list.
inline std::string Settings(const std::string& scenesJson) {
    // The list is pasted in as it is, so it must already be JSON, such as ["Level"].
    return "{ \"identifier\": \"com.test.content\", \"scenes\": " + scenesJson + " }";
}

}  // namespace content_test
