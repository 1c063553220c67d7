/*
 * Gives tests a private folder on disk, byte-exact file reading and writing, and the paths of the
 * source tree. The constructor makes the folder, Write fills it and the destructor deletes it.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace testing_support {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view prefix) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(random()));
        // False means the folder already exists, so another random name is tried; a real error
        // throws from here at once.
        if (fs::create_directories(candidate)) {
            m_Path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    fs::remove_all(m_Path, ec);
}

void TempFolder::Write(const fs::path& relative, std::string_view contents) const {
    const fs::path file = m_Path / relative;
    // Opening a file for writing does not create missing folders.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

fs::path SourceDir() { return ESCAPE_SOURCE_DIR; }
fs::path DemoContent() { return SourceDir() / "content"; }
fs::path FixtureContent(std::string_view name) { return SourceDir() / "tests" / "fixtures" / std::string(name); }

}  // namespace testing_support
