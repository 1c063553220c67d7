#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

// Turns a file into an asset of one category. Returns nullptr after writing a diagnostic
// when the file cannot be used.
using AssetLoader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file, const std::string& resourcePath)>;

struct ResourcesState {
    struct Category {
        std::vector<std::string> extensions;
        AssetLoader loader;
    };
    std::filesystem::path root;
    // The root with its links resolved, kept with the root it was found for: every file
    // is checked against it, and resolving it afresh costs a walk of the file system.
    // So does resolving a file's folder: whether each folder lies inside is kept with it.
    struct CanonicalRoot {
        std::filesystem::path of;
        std::filesystem::path resolved;
        std::unordered_map<std::string, bool> foldersInside;  // key: the folder as the files name it
    };
    std::optional<CanonicalRoot> canonicalRoot;
    std::unordered_map<std::string, Category> categories;
    std::unordered_map<std::string, std::unique_ptr<Asset>> cache;  // key: category + '\n' + path
};

// Content loaded by path relative to the content root, without extension
// ("Configs/LevelCfg", "Prefabs/Door"). Each asset type names its category
// (T::kCategory); the module that owns the type registers the category's loader and
// file extensions. Loaded assets are cached for the run.
class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        return Typed<T>(LoadAsset(T::kCategory, path), path);
    }
    // Load for content that may be left out: a path that names no file is no diagnostic.
    template <class T>
    static T* LoadOptional(std::string_view path) {
        return Typed<T>(LoadAsset(T::kCategory, path, false), path);
    }
    static Asset* LoadAsset(std::string_view category, std::string_view path, bool reportMissing = true);

    static void RegisterCategory(std::string category, std::vector<std::string> extensions, AssetLoader loader);
    static bool HasCategory(std::string_view category);

    // The file a resource path names, or nothing (with a diagnostic) when the path is
    // absolute, leaves the content root, or names no file with one of the extensions.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions,
                                                        bool reportMissing = true);
    // Whether a resource path is acceptable at all (relative, inside the root).
    static bool IsSafePath(std::string_view path);
    static const std::filesystem::path& GetContentRoot();

    // Reads a whole file as bytes; nothing (with a diagnostic) when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // Registers the categories the core provides (text).
    static void RegisterCoreCategories();

private:
    static void ReportWrongType(std::string_view path, std::string_view category);
    template <class T>
    static T* Typed(Asset* asset, std::string_view path) {
        if (!asset) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) ReportWrongType(path, T::kCategory);
        return typed;
    }
};

}  // namespace engine
