#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

ResourcesState& ResourcesNow() { return Runtime::Current().GetResources(); }

// Resolved when first needed and again only when the root changes. A root that cannot be
// resolved is tried again next time.
ResourcesState::CanonicalRoot* CanonicalRoot(ResourcesState& state) {
    if (!state.canonicalRoot || state.canonicalRoot->of != state.root) {
        std::error_code ec;
        fs::path resolved = fs::weakly_canonical(state.root, ec);
        if (ec) return nullptr;
        state.canonicalRoot = ResourcesState::CanonicalRoot{state.root, std::move(resolved), {}};
    }
    return &*state.canonicalRoot;
}

// Whether an existing file or folder, its links followed, lies under the root. It is
// there, so the system resolves it in one call (the library's weakly_canonical would take
// each component apart as a path of its own).
bool ResolvesInside(const fs::path& existing, const fs::path& root) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(existing.c_str(), nullptr), &std::free);
    if (!resolved) return false;
    std::string_view folder = root.native();
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    const std::string_view canonical = resolved.get();
    return canonical.starts_with(folder) &&
           (folder == "/" || canonical.size() == folder.size() || canonical[folder.size()] == '/');
}

// Whether an existing file, its links followed, lies under the root. A file that is no
// link lies where its folder does, and a run's files share few folders: each folder is
// resolved once. A link is resolved whole.
bool IsInside(const fs::path& file, bool isLink, ResourcesState& state) {
    ResourcesState::CanonicalRoot* root = CanonicalRoot(state);
    if (!root) return false;
    if (isLink) return ResolvesInside(file, root->resolved);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const auto known = root->foldersInside.find(folder.native());
    if (known != root->foldersInside.end()) return known->second;
    const bool inside = ResolvesInside(folder, root->resolved);
    root->foldersInside.emplace(folder.native(), inside);
    return inside;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '~') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return true;
}

const fs::path& Resources::GetContentRoot() { return ResourcesNow().root; }

std::optional<fs::path> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions,
                                           bool reportMissing) {
    if (!IsSafePath(path)) {
        Log::Error(Str("Resources: refused path '", path, "' (resource paths are relative to the content root and stay inside it)"));
        return std::nullopt;
    }
    ResourcesState& state = ResourcesNow();
    const fs::path& root = state.root;
    std::vector<fs::path> candidates;
    const std::string asGiven(path);
    for (const std::string& extension : extensions) {
        if (asGiven.size() > extension.size() && asGiven.ends_with(extension)) candidates.push_back(root / asGiven);
    }
    for (const std::string& extension : extensions) candidates.push_back(root / (asGiven + extension));
    for (const fs::path& candidate : candidates) {
        // The file's own status says whether it is a link; only a link needs the status of
        // what it leads to.
        std::error_code ec;
        const fs::file_status own = fs::symlink_status(candidate, ec);
        const bool isLink = fs::is_symlink(own);
        if (!(isLink ? fs::is_regular_file(candidate, ec) : fs::is_regular_file(own))) continue;
        if (!IsInside(candidate, isLink, state)) {
            Log::Error(Str("Resources: refused '", path, "': the file lies outside the content root"));
            return std::nullopt;
        }
        return candidate;
    }
    if (reportMissing) Log::Error(Str("Resources: nothing found at '", path, "' under ", root.string()));
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(Str("Resources: cannot open ", file.string()));
        return std::nullopt;
    }
    // Read straight into the text, in the file's size and then on to its end, should it
    // have grown: no stream copies it on the way.
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    std::string bytes(ec ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    for (char chunk[4096]; in && in.read(chunk, sizeof chunk).gcount() > 0;) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        Log::Error(Str("Resources: cannot read ", file.string()));
        return std::nullopt;
    }
    return bytes;
}

void Resources::RegisterCategory(std::string category, std::vector<std::string> extensions, AssetLoader loader) {
    ResourcesNow().categories[std::move(category)] = {std::move(extensions), std::move(loader)};
}

bool Resources::HasCategory(std::string_view category) { return ResourcesNow().categories.contains(std::string(category)); }

Asset* Resources::LoadAsset(std::string_view category, std::string_view path, bool reportMissing) {
    ResourcesState& state = ResourcesNow();
    std::string key = Str(category, '\n', path);
    if (auto it = state.cache.find(key); it != state.cache.end()) return it->second.get();

    auto categoryIt = state.categories.find(std::string(category));
    if (categoryIt == state.categories.end()) {
        Log::Error(Str("Resources: no loader for ", category, " resources (asked for '", path, "')"));
        return nullptr;
    }
    std::unique_ptr<Asset> asset;
    if (auto file = Resolve(path, categoryIt->second.extensions, reportMissing)) {
        asset = categoryIt->second.loader(*file, std::string(path));
        if (asset) {
            asset->SetResourcePath(std::string(path));
            if (asset->GetName().empty()) asset->SetName(fs::path(std::string(path)).stem().string());
        }
    }
    // A failure is cached too, so that a missing resource is reported once.
    Asset* result = asset.get();
    state.cache.emplace(std::move(key), std::move(asset));
    return result;
}

void Resources::ReportWrongType(std::string_view path, std::string_view category) {
    Log::Error(Str("Resources: '", path, "' is not a ", category, " resource of the expected type"));
}

void Resources::RegisterCoreCategories() {
    RegisterCategory(TextAsset::kCategory, {".json", ".txt", ".bytes", ".csv"},
                     [](const fs::path& file, const std::string&) -> std::unique_ptr<Asset> {
                         auto bytes = ReadFile(file);
                         if (!bytes) return nullptr;
                         return std::make_unique<TextAsset>(std::move(*bytes));
                     });
}

}  // namespace engine
