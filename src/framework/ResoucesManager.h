#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/serial/Template.h"
#include "framework/Singleton.h"

namespace Qiro {

// A path-keyed cache of loaded pictures and templates in front of the engine's
// resources. An entry whose object no longer exists is loaded again and replaced; a path
// with no resource gives nullptr and is asked for again next time.
class ResoucesManager : public Singleton<ResoucesManager> {
public:
    using Cache = std::map<std::string, engine::Ref<engine::Asset>, std::less<>>;

    const engine::Template* LoadTemplate(std::string_view path) { return LoadResouces<engine::Template>(path, mPreList); }
    // TPicture is the engine's picture type (its resource category names the loader).
    template <class TPicture>
    TPicture* LoadSprite(std::string_view path) {
        return LoadResouces<TPicture>(path, mSpriteList);
    }

    template <class T>
    static T* LoadResouces(std::string_view path, Cache& cache) {
        if (auto it = cache.find(path); it != cache.end()) {
            if (auto* cached = dynamic_cast<T*>(it->second.Get())) return cached;
        }
        T* loaded = engine::Resources::Load<T>(path);
        if (loaded) cache.insert_or_assign(std::string(path), engine::Ref<engine::Asset>(loaded));
        return loaded;
    }

    const Cache& GetTemplateCache() const { return mPreList; }
    const Cache& GetSpriteCache() const { return mSpriteList; }

private:
    Cache mSpriteList;
    Cache mPreList;
};

}  // namespace Qiro
