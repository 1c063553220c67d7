#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/NBSingleton.h"
#include "sdk/ChannelPlatform.h"

namespace engine {
class GameObject;
}

namespace NBChannel {

// The store channel of this build: at launch it picks the channel's row of the platform
// table by the plug-in's channel name (the row "default" when the table has none), loads
// that channel's link table, and makes its platform object. Afterwards each ChannelLink in
// a scene asks it to turn its object into the channel's content: a link row of type 0 adds
// the component class it names (a channel component receives the row's Others); type 1
// replaces the object by the scene template it names, in the same place under the same
// parent; other types, unknown ids and empty names leave the object as it is.
class ChannelManager : public Nimbo::NBSingleton<ChannelManager> {
public:
    static constexpr const char* kDefaultChannel = "default";
    static constexpr int kAddComponent = 0;
    static constexpr int kReplaceByTemplate = 1;

    // Once, at launch, with the platform table's resource path.
    void Init(std::string_view platformPath);
    // A ChannelLink with id `id` was created; `data` is the object to act on.
    void Awake(int id, engine::GameObject& data);

    // The channel's platform object, or nullptr.
    static ChannelPlatform* Platform();
    // The plug-in's channel name, asked anew on every read.
    static std::string ChannelName();
    // The plug-in's other-SDK method; skipped while the plug-in has no other SDKs.
    static void CustomMethod(const std::string& sdkName, const std::string& methodName);

private:
    void AddComponent(int id, const std::string& typeName, const std::map<std::string, std::string>& others,
                      engine::GameObject& data);
    void ReplaceByTemplate(int id, const std::string& path, engine::GameObject& data);

    std::unique_ptr<ChannelPlatform> m_Platform;
    // Links whose template is being made now, so that a template holding its own link
    // does not replace itself without end.
    std::set<int> m_Replacing;
};

}  // namespace NBChannel
