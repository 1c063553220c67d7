#include "framework/NBSaveData.h"

#include <cassert>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/AtomicFile.h"

namespace Nimbo {
namespace fs = std::filesystem;

void NBSaveData::Init(std::string_view key) {
    const NBByteView bytes = NBEncrypt::AsBytes(key);
    m_bkey.assign(bytes.begin(), bytes.end());
    m_Keyed = true;
}

bool NBSaveData::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path NBSaveData::PathOf(std::string_view name) { return engine::Application::GetPersistentDataPath() / std::string(name); }

bool NBSaveData::CheckUsable(std::string_view name, const char* operation) const {
    if (!IsPlainFileName(name)) {
        engine::Log::Error(engine::Str("NBSaveData.", operation, ": refused '", name,
                                       "' (save files are plain file names in the persistent data folder)"));
        return false;
    }
    if (!m_Keyed) {
        assert(false && "NBSaveData is used before Init");
        engine::Log::Error(engine::Str("NBSaveData.", operation, ": '", name, "' before the save key was set; refused"));
        return false;
    }
    return true;
}

bool NBSaveData::isExists(std::string_view name) const {
    if (!IsPlainFileName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(PathOf(name), ec);
}

bool NBSaveData::WriteData(std::string_view name, std::string_view data) {
    if (!CheckUsable(name, "WriteData")) return false;
    const NBBytes bytes = NBEncrypt::Encrypt(data, m_bkey);
    std::string error;
    if (!AtomicFile::Write(PathOf(name), bytes, error)) {
        engine::Log::Error(engine::Str("NBSaveData: ", name, " was not saved (", error, "); the previous file is unchanged"));
        return false;
    }
    return true;
}

void NBSaveData::MoveAside(const fs::path& file, std::string_view name, const char* why) {
    fs::path aside = file;
    aside += kCorruptSuffix;
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        engine::Log::Error(engine::Str("NBSaveData: ", file.string(), " ", why, " and could not be moved aside (", ec.message(),
                                       "); it reads as empty"));
        return;
    }
    engine::Log::Error(engine::Str("NBSaveData: ", file.string(), " ", why, "; it reads as empty and was moved aside to ", name,
                                   kCorruptSuffix));
}

std::string NBSaveData::ReadData(std::string_view name) {
    if (!CheckUsable(name, "ReadData")) return {};
    const fs::path file = PathOf(name);
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(engine::Str("NBSaveData: cannot open ", file.string(), "; it reads as empty"));
        return {};
    }
    const NBBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        engine::Log::Error(engine::Str("NBSaveData: cannot read ", file.string(), "; it reads as empty"));
        return {};
    }
    in.close();
    std::optional<std::string> text = NBEncrypt::DecryptToString(bytes, m_bkey);
    if (!text) {
        MoveAside(file, name, "does not decipher with the save key");
        return {};
    }
    if (!NBEncrypt::IsUtf8(*text)) {
        MoveAside(file, name, "does not hold UTF-8 text");
        return {};
    }
    return std::move(*text);
}

}  // namespace Nimbo
