/*
 * Gives fuzz programs a silent log and a temporary folder that Write fills and the destructor
 * removes.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace escape_fuzz {
namespace fs = std::filesystem;

void SilenceLog() {
    engine::Log::SetSink([](const engine::LogRecord&) {});
}

FuzzFolder::FuzzFolder() {
    std::string pattern = (fs::temp_directory_path() / "escape-fuzz-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X's inside pattern, so pattern holds the real
    // path only after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for the fuzz run");
    m_Path = pattern;
}

FuzzFolder::~FuzzFolder() {
    std::error_code ec;
    fs::remove_all(m_Path, ec);
}

void FuzzFolder::Write(const fs::path& relative, std::string_view contents) const {
    const fs::path file = m_Path / relative;
    fs::create_directories(file.parent_path());
    // Truncating lets each input replace the previous one under the same name, and binary mode
    // keeps its bytes unchanged.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace escape_fuzz
