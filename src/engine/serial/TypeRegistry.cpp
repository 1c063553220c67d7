/*
 * Keeps one owned TypeInfo per name and a second index by C++ type that only points into the
 * first.
 */
#include "engine/serial/TypeRegistry.h"

namespace engine {

// A linear search; when a name occurs twice, the first registered field wins.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& info : fields) {
        if (info.name == field) return &info;
    }
    return nullptr;
}

const MessageInfo* TypeInfo::FindMessage(std::string_view message) const {
    for (const MessageInfo& info : messages) {
        if (info.name == message) return &info;
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

// The heap allocation keeps the returned reference valid while the maps grow. Registering the same
// name again destroys the old TypeInfo, so pointers found earlier must not be kept across it.
TypeInfo& TypeRegistry::Insert(TypeInfo info) {
    // Registering a type again (a second runtime in the same process) starts it afresh.
    if (auto old = m_ByName.find(info.name); old != m_ByName.end()) m_ByType.erase(old->second->type);
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo& ref = *owned;
    m_ByType[ref.type] = &ref;
    m_ByName[ref.name] = std::move(owned);
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = m_ByName.find(std::string(name));
    return it == m_ByName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = m_ByType.find(type);
    return it == m_ByType.end() ? nullptr : it->second;
}

}  // namespace engine
