#include "app/escape-tool/EscapeTool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <span>

#include "app/CommandLine.h"
#include "app/escape-tool/FsmGraphCommand.h"
#include "app/escape-tool/SdkConfigCommand.h"
#include "app/escape-tool/ValidateCommand.h"
#include "engine/core/Log.h"
#include "engine/serial/Content.h"
#include "engine/serial/Json.h"
#include "framework/AtomicFile.h"
#include "framework/NBEncrypt.h"
#include "framework/NBSaveData.h"
#include "engine/core/RegularFile.h"

namespace escape_tool {
namespace fs = std::filesystem;
namespace {

// ShowSaves looks for these names directly in the given folder and prints them in this order.
constexpr const char* kSaveFiles[] = {"UserData.Qiro", "PmData.Qiro"};

// While the tool runs, the engine's diagnostics (the JSON reader's, the project
// settings') go to its error stream.
class DiagnosticsTo {
public:
    // The sink keeps a reference to `err`, so the stream must outlive this object; SetSink hands
    // back the earlier sink for the destructor to restore.
    explicit DiagnosticsTo(std::ostream& err)
        : m_Previous(engine::Log::SetSink([&err](const engine::LogRecord& record) { err << "escape-tool: " << record.text << "\n"; })) {}
    ~DiagnosticsTo() { engine::Log::SetSink(std::move(m_Previous)); }
    // A copy would restore the earlier sink a second time, so copying is ruled out.
    DiagnosticsTo(const DiagnosticsTo&) = delete;
    DiagnosticsTo& operator=(const DiagnosticsTo&) = delete;

private:
    engine::Log::Sink m_Previous;
};

// The whole input in one buffer with room for the cipher's padding and length word: it is
// enciphered or deciphered where it was read, and written out from there.
struct CipherBuffer {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;

    // Room for at least `needed` bytes, keeping those read; grows by doubling, so an input
    // of unknown length is moved a bounded number of times.
    void Reserve(std::size_t needed) {
        if (needed <= capacity) return;
        const std::size_t grown = std::max(needed, 2 * capacity);
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(grown);
        if (size > 0) std::memcpy(larger.get(), bytes.get(), size);
        bytes = std::move(larger);
        capacity = grown;
    }
    // Room after the input for what the cipher adds to it (at most two words).
    void ReserveForCipher() { Reserve(size + 8); }
    std::span<std::uint8_t> All() { return {bytes.get(), capacity}; }
};

constexpr std::size_t kChunk = 1 << 16;

bool ReadStream(std::istream& in, CipherBuffer& buffer, std::string& error) {
    try {
        for (;;) {
            buffer.Reserve(buffer.size + kChunk);
            in.read(reinterpret_cast<char*>(buffer.bytes.get() + buffer.size), static_cast<std::streamsize>(buffer.capacity - buffer.size));
            buffer.size += static_cast<std::size_t>(in.gcount());
            if (in.bad()) break;
            if (in.eof()) return true;
        }
        error = "the input cannot be read";
    } catch (const std::ios_base::failure& failure) {
        // The stream's buffer reports a failed read (of a folder, say) by throwing.
        error = std::string("the input cannot be read: ") + failure.what();
    }
    return false;
}

// A file read straight into the buffer, sized by the file when it is a regular one.
// `opened` tells a file that cannot be opened from one that cannot be read.
bool ReadFile(const std::string& path, CipherBuffer& buffer, bool& opened, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    opened = fd >= 0;
    if (!opened) return false;
    // Room for the cipher's two words, and one byte more to see the end of the file.
    constexpr std::size_t kSpare = 8 + 1;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) buffer.Reserve(static_cast<std::size_t>(status.st_size) + kSpare);
    for (;;) {
        if (buffer.capacity - buffer.size < kSpare) buffer.Reserve(buffer.size + kChunk);
        const ssize_t got = ::read(fd, buffer.bytes.get() + buffer.size, buffer.capacity - buffer.size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = std::string("the input cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        buffer.size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return true;
}

// Enciphers or deciphers the buffer where it is; the size of the result, which starts the
// buffer, or nothing (with `error` set).
std::optional<std::size_t> ApplyCipher(CipherBuffer& buffer, std::string_view key, bool encrypt, std::string& error) {
    buffer.ReserveForCipher();
    const Nimbo::NBByteView keyBytes = Nimbo::NBEncrypt::AsBytes(key);
    if (encrypt) {
        Nimbo::NBEncrypt::EncryptInPlace(buffer.All(), buffer.size, keyBytes);
        return Nimbo::NBEncrypt::EncipheredSize(buffer.size);
    }
    // Deciphering takes whole words: a last partial one is zero-padded.
    std::memset(buffer.bytes.get() + buffer.size, 0, 4);
    const std::optional<std::size_t> plain = Nimbo::NBEncrypt::DecryptInPlace(buffer.All(), buffer.size, keyBytes);
    if (!plain) error = "the input does not decipher with this key (another key, a truncated file, or not enciphered by the game)";
    return plain;
}

// Runs a cipher step on IN (or `in`) and writes the result to OUT (or `out`). OUT is only
// created once the step has succeeded.
int Transform(const std::string& inPath, const std::string& outPath, std::istream& in, std::ostream& out, std::ostream& err,
              const std::string& key, bool encrypt) {
    std::string error;
    CipherBuffer buffer;
    bool read = false;
    if (inPath.empty() || inPath == "-") {
        read = ReadStream(in, buffer, error);
    } else {
        bool opened = false;
        read = ReadFile(inPath, buffer, opened, error);
        if (!opened) {
            err << "escape-tool: cannot open " << inPath << "\n";
            return 1;
        }
    }
    const std::optional<std::size_t> result = read ? ApplyCipher(buffer, key, encrypt, error) : std::nullopt;
    if (!result) {
        err << "escape-tool: " << error << "\n";
        return 1;
    }
    if (outPath.empty() || outPath == "-") {
        out.write(reinterpret_cast<const char*>(buffer.bytes.get()), static_cast<std::streamsize>(*result));
        out.flush();
        return out ? 0 : 1;
    }
    // As the game writes its saves: the previous file survives a failed write whole.
    if (!Nimbo::AtomicFile::Write(outPath, {buffer.bytes.get(), *result}, error)) {
        err << "escape-tool: cannot write " << outPath << " (" << error << "); it is unchanged\n";
        return 1;
    }
    return 0;
}

// The text of a cipher step's result, for the functions that return it.
std::optional<std::string> Cipher(std::istream& in, std::string_view key, bool encrypt, std::string& error) {
    CipherBuffer buffer;
    if (!ReadStream(in, buffer, error)) return std::nullopt;
    const std::optional<std::size_t> result = ApplyCipher(buffer, key, encrypt, error);
    if (!result) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(buffer.bytes.get()), *result);
}

}  // namespace

std::optional<std::string> Encrypt(std::istream& in, std::string_view key, std::string& error) { return Cipher(in, key, true, error); }

std::optional<std::string> Decrypt(std::istream& in, std::string_view key, std::string& error) { return Cipher(in, key, false, error); }

std::optional<std::string> PackageIdentifier(const fs::path& contentRoot, std::string& error) {
    const std::string file = (contentRoot / "ProjectSettings.json").string();
    const auto settings = engine::ReadProjectSettings(contentRoot);
    if (!settings) {
        error = file + " gives no package identifier";
        return std::nullopt;
    }
    // The engine's default identifier is not the key of anybody's saves.
    if (!settings->document.contains("identifier")) {
        // The settings' identifier field alone does not tell a default from a value in the file,
        // so the raw document is asked.
        error = file + " has no \"identifier\"";
        return std::nullopt;
    }
    return settings->identifier;
}

bool ShowSaves(const fs::path& folder, std::string_view key, std::ostream& out, std::ostream& err) {
    bool ok = true;
    for (const char* name : kSaveFiles) {
        const fs::path file = folder / name;
        out << name << ":\n";
        const engine::RegularFile::Result found = engine::RegularFile::Read(file, Nimbo::NBSaveData::kMaxFileBytes);
        if (found.status == engine::RegularFile::Status::Missing) {
            out << "  (no such file)\n";
            continue;
        }
        std::optional<std::string> plain;
        if (found.status == engine::RegularFile::Status::Read) {
            plain = Nimbo::NBEncrypt::DecryptToString(Nimbo::NBEncrypt::AsBytes(found.bytes), key);
            if (!plain) err << "escape-tool: " << file.string() << " does not decipher with this key\n";
        } else {
            err << "escape-tool: " << file.string() << " " << found.reason << "\n";
        }
        if (!plain) {
            out << "  (unreadable)\n";
            ok = false;
            continue;
        }
        const std::optional<engine::Json> document = engine::ParseJson(*plain, file.string());
        if (!document) {
            err << "escape-tool: " << file.string() << " deciphers but does not hold JSON that can be shown; its text follows\n";
            out << *plain << "\n";
            ok = false;
            continue;
        }
        out << document->dump(2, ' ', false, engine::Json::error_handler_t::replace) << "\n";
    }
    return ok;
}

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app{"escape-tool: the game's cipher and save files, for game makers", "escape-tool"};
    app.require_subcommand(1);

    std::string key, inPath, outPath;
    auto cipherCommand = [&](const char* name, const char* what) {
        CLI::App* command = app.add_subcommand(name, what);
        command->add_option("--key", key, "the key (only its first 16 bytes take part)")->required();
        command->add_option("IN", inPath, "input file (default: standard input)");
        command->add_option("OUT", outPath, "output file (default: standard output)");
        return command;
    };
    CLI::App* encrypt = cipherCommand("encrypt", "encipher a file as the game does");
    CLI::App* decrypt = cipherCommand("decrypt", "decipher a file enciphered by the game");

    CLI::App* save = app.add_subcommand("save", "save files");
    save->require_subcommand(1);
    CLI::App* show = save->add_subcommand("show", "print UserData.Qiro and PmData.Qiro of a persistent data folder");
    std::string saveKey, content = "content", folder;
    show->add_option("--key", saveKey, "the save key (default: the package identifier of the project settings)");
    show->add_option("--content", content, "content root whose project settings name the package identifier")
        ->capture_default_str();
    show->add_option("FOLDER", folder, "the persistent data folder")->required()->check(CLI::ExistingDirectory);

    SdkConfigCommand sdk(app);
    ValidateCommand validate(app);
    FsmGraphCommand fsmGraph(app);

    if (const auto status = escape_app::ParseCommandLine(app, args, out, err)) return *status;

    const DiagnosticsTo diagnostics(err);
    if (*encrypt) return Transform(inPath, outPath, in, out, err, key, true);
    if (*decrypt) return Transform(inPath, outPath, in, out, err, key, false);
    if (sdk.Chosen()) return sdk.Run(out, err);
    if (validate.Chosen()) return validate.Run(out, err);
    if (fsmGraph.Chosen()) return fsmGraph.Run(out, err);
    if (*show) {
        if (saveKey.empty()) {
            std::string error;
            auto identifier = PackageIdentifier(content, error);
            if (!identifier) {
                err << "escape-tool: no save key: " << error << " (give --key or --content)\n";
                return 1;
            }
            saveKey = *identifier;
        }
        return ShowSaves(folder, saveKey, out, err) ? 0 : 1;
    }
    return 2;
}

}  // namespace escape_tool
