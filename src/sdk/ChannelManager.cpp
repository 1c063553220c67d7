/*
 * Adapts scene objects to the store channel from two tables. Init must run first: it loads the
 * platform table, picks a row, loads the link table that this row names and creates the platform
 * object. Awake then looks up a link's row and either adds a component or swaps the object for a
 * template, which may itself contain links and so lead back into Awake.
 */
#include "sdk/ChannelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serial/Instantiate.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/ChannelInfoVo.h"
#include "framework/ChannerlPlatformVo.h"
#include "sdk/IChannelLink.h"
#include "sdk/NBOtherSDKPlugin.h"
#include "sdk/NBPluginSDKMgr.h"

namespace NBChannel {
namespace {

// A new object of the registered plain class `name`, if that class is a channel platform.
std::unique_ptr<ChannelPlatform> MakePlatform(const std::string& name) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(name);
    if (!type || type->kind != engine::TypeKind::Plain || !type->create) return nullptr;
    std::unique_ptr<engine::Reflected> made = type->create();
    // On a wrong class `made` still owns the object and deletes it; ownership moves only after
    // this check.
    if (!dynamic_cast<ChannelPlatform*>(made.get())) return nullptr;
    return std::unique_ptr<ChannelPlatform>(static_cast<ChannelPlatform*>(made.release()));
}

}  // namespace

void ChannelManager::Init(std::string_view platformPath) {
    Qiro::ChannerlPlatformVoCfgMgr& platforms = Qiro::ChannerlPlatformVoCfgMgr::SP();
    platforms.InitFromResource(platformPath);
    const std::string name = ChannelName();
    const Qiro::ChannerlPlatformVo* row = platforms.GetConfig(name);
    // A channel named "abc" without a row of its own, for example, uses the row "default".
    if (!row) row = platforms.GetConfig(kDefaultChannel);
    if (!row) {
        engine::Log::Error(engine::Str("ChannelManager: ", platformPath, " has no row for the channel \"", name, "\" and no row \"",
                                       kDefaultChannel, "\"; channel links do nothing"));
        return;
    }
    Qiro::ChannelInfoVoCfgMgr::SP().InitFromResource(row->ChannelCfgPath);
    m_Platform = MakePlatform(row->ClassName);
}

// Tests for the instance first, so that asking for the platform before the manager exists gives
// nullptr.
ChannelPlatform* ChannelManager::Platform() { return HasInstance() ? SP().m_Platform.get() : nullptr; }

std::string ChannelManager::ChannelName() { return NBPluginSDK::NBPluginSDKMgr::ChannelName(); }

void ChannelManager::CustomMethod(const std::string& sdkName, const std::string& methodName) {
    if (NBPluginSDK::NBOtherSDKPlugin* other = NBPluginSDK::NBPluginSDKMgr::NBOtherSDKPlugin()) other->CustomMethod(sdkName, methodName);
}

void ChannelManager::Awake(int id, engine::GameObject& data) {
    const Qiro::ChannelInfoVo* row = Qiro::ChannelInfoVoCfgMgr::SP().GetConfig(id);
    if (!row || row->Info.empty()) return;
    if (row->Type == kReplaceByTemplate) {
        ReplaceByTemplate(id, row->Info, data);
    } else if (row->Type == kAddComponent) {
        AddComponent(id, row->Info, row->Others, data);
    }
}

void ChannelManager::AddComponent(int id, const std::string& typeName, const std::map<std::string, std::string>& others,
                                  engine::GameObject& data) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    if (!type || type->kind != engine::TypeKind::Component || !type->create) {
        engine::Log::Error(engine::Str("ChannelManager: link ", id, " names \"", typeName, "\", which is no component type; '",
                                       data.GetName(), "' is left as it is"));
        return;
    }
    std::unique_ptr<engine::Reflected> made = type->create();
    auto* component = dynamic_cast<engine::Component*>(made.get());
    if (!component) return;
    // Ownership is given up here because the next line wraps the same pointer anew; two owners
    // would delete it twice.
    made.release();
    data.AddComponent(std::unique_ptr<engine::Component>(component));
    // Comes after attaching, so the component already belongs to its object when it receives the
    // row's Others.
    if (auto* link = dynamic_cast<IChannelLink*>(component)) link->ChannelLink(others);
}

void ChannelManager::ReplaceByTemplate(int id, const std::string& path, engine::GameObject& data) {
    // insert reports false when the id is already in the set. If the template of link 5 holds link
    // 5, the inner Awake(5) ends here, while the outer call finishes its replacement.
    if (!m_Replacing.insert(id).second) {
        engine::Log::Error(engine::Str("ChannelManager: the template \"", path, "\" of link ", id, " holds link ", id,
                                       " again; the copy is left as it is"));
        return;
    }
    engine::Transform* parent = data.GetTransform().GetParent();
    // Read before the copy joins the parent, so that the copy can take over the old object's place
    // among its siblings.
    const int index = data.GetTransform().GetSiblingIndex();
    if (engine::GameObject* copy = engine::InstantiateTemplate(path, parent)) {
        if (parent) copy->GetTransform().SetSiblingIndex(index);
        // Destroyed only once a copy exists; a template that cannot be made leaves the object in
        // the scene.
        engine::Object::Destroy(&data);
    }
    // Frees the id, so that other objects with the same link can be replaced later.
    m_Replacing.erase(id);
}

}  // namespace NBChannel
