/*
 * Finds the escape-game settings on first use and keeps them for later calls. SP() tries the
 * cached asset, then cached defaults, then a load from resources, and falls back to a
 * default-built object. A reset through SharedInstances empties the cache, so the next call starts
 * over.
 */
#include "framework/LMConfig.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/SharedInstances.h"

namespace Lumo {
namespace {

// At most one source is filled by SP() at a time, and the references it returns last no longer
// than what is held here.
struct Cached {
    engine::Ref<LMConfig> asset;
    std::unique_ptr<LMConfig> defaults;  // when the asset is missing
    bool registered = false;
};

Cached& Cache() {
    static Cached cached;
    return cached;
}

}  // namespace

const LMConfig& LMConfig::SP() {
    Cached& cached = Cache();
    if (LMConfig* asset = cached.asset.Get()) return *asset;
    if (cached.defaults) return *cached.defaults;
    if (!cached.registered) {
        cached.registered = true;
        Nimbo::SharedInstances::Register([] {
            // Clearing the flag as well lets the next SP() register its cleanup again.
            Cache().asset.Reset();
            Cache().defaults.reset();
            Cache().registered = false;
        });
    }
    // Without a runtime no load is tried and nothing is logged; the defaults made below then stay
    // in use until a reset.
    if (engine::Runtime::Exists()) {
        if (LMConfig* asset = engine::Resources::Load<LMConfig>(kResourcePath)) {
            cached.asset = engine::Ref<LMConfig>(asset);
            asset->Init();
            return *asset;
        }
        engine::Log::Error("LMConfig: the settings asset \"LMConfig\" is missing from the content; the defaults of a new asset are used");
    }
    cached.defaults = std::make_unique<LMConfig>();
    return *cached.defaults;
}

void LMConfig::Register() {
    engine::TypeRegistry::Get()
        .Asset<LMConfig>("LMConfig")
        .EnumField("m_Type", &LMConfig::m_Type, {{"NextLevel", LMLevelAddType::NextLevel}, {"FixedNum", LMLevelAddType::FixedNum}})
        .Field("m_OpenLevelNum", &LMConfig::m_OpenLevelNum)
        .Field("m_LMStageTransitionInterval", &LMConfig::m_LMStageTransitionInterval)
        .Field("m_AudioRootPath", &LMConfig::m_AudioRootPath)
        .Field("mTXAudio", &LMConfig::mTXAudio)
        .Field("mPickupAudio", &LMConfig::mPickupAudio)
        .Field("mBGMusic", &LMConfig::mBGMusic)
        .Field("mIsDialogRetract", &LMConfig::mIsDialogRetract);
}

}  // namespace Lumo
