#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

// Resource loaders of clips and controllers (formats in AnimationClip.h and
// AnimatorController.h). Problems are diagnostics naming the file and the place in it;
// what can be read is kept.
std::unique_ptr<Asset> LoadAnimationClip(const std::filesystem::path& file, const std::string& path);
std::unique_ptr<Asset> LoadAnimatorController(const std::filesystem::path& file, const std::string& path);

}  // namespace engine
