// The save files: the input is (1) the bytes of a save file on disk, read by the save
// service (size and type checks, the cipher, keeping it aside) and by the cipher's other
// forms, and (2) a text the game saves: enciphered and read back it is the same text,
// and its JSON is read as the game reads it.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/serial/Json.h"
#include "framework/NBEncrypt.h"
#include "framework/NBSaveData.h"

namespace {

constexpr const char* kKey = "com.fuzz.save";

// A runtime whose persistent data folder is `data`, with the save service keyed.
class SaveService {
public:
    explicit SaveService(const escape_fuzz::FuzzFolder& data) : m_Runtime(Settings(data), m_Backend) {
        escape_fuzz::SilenceLog();
        Nimbo::NBSaveData::SP().Init(kKey);
    }

private:
    static engine::RuntimeSettings Settings(const escape_fuzz::FuzzFolder& data) {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = data.Path();
        return settings;
    }
    engine::HeadlessBackend m_Backend{540, 960};
    engine::Runtime m_Runtime;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const escape_fuzz::FuzzFolder folder;
    // Lives as long as the process, as the scene fuzzer's engine does.
    static const SaveService* const service = new SaveService(folder);
    (void)service;
    const std::string_view bytes = escape_fuzz::AsText(data, size);
    Nimbo::NBSaveData& saves = Nimbo::NBSaveData::SP();

    folder.Write("UserData.Qiro", bytes);
    if (const std::string text = saves.ReadData("UserData.Qiro"); !text.empty()) engine::ParseJson(text, "UserData.Qiro");
    Nimbo::NBEncrypt::DecryptBase64StringToString(bytes, std::string_view(kKey));

    if (!saves.WriteData("PmData.Qiro", bytes) || saves.ReadData("PmData.Qiro") != bytes) {
        // Only a text that is not UTF-8 may fail to come back: the service refuses to keep it.
        if (Nimbo::NBEncrypt::IsUtf8(bytes)) std::abort();
    }
    engine::ParseJson(bytes, "PmData.Qiro");
    return 0;
}
