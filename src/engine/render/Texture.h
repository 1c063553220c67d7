#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

// A picture file known by its size. The pixels are not read here: a backend that draws
// loads them from GetFile() and keeps them in its own cache, so that headless runs and
// tests pay only for the header.
class Texture : public Asset {
public:
    static constexpr const char* kCategory = "texture";

    Texture(std::filesystem::path file, int width, int height)
        : m_File(std::move(file)), m_Width(width), m_Height(height) {}

    const std::filesystem::path& GetFile() const { return m_File; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

    // Reads the size from a PNG header; nullptr with a diagnostic naming the file when
    // the file is not a PNG or is cut short.
    static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& file, const std::string& resourcePath);
    // Registers the "texture" category (.png).
    static void RegisterCategory();

private:
    std::filesystem::path m_File;
    int m_Width;
    int m_Height;
};

}  // namespace engine
