#include "app/escape-tool/EscapeTool.h"

#include <fstream>
#include <iterator>
#include <ostream>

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

constexpr const char* kSaveFiles[] = {"UserData.Qiro", "PmData.Qiro"};

// While the tool runs, the engine's diagnostics (the JSON reader's, the project
// settings') go to its error stream.
class DiagnosticsTo {
public:
    explicit DiagnosticsTo(std::ostream& err)
        : m_Previous(engine::Log::SetSink([&err](const engine::LogRecord& record) { err << "escape-tool: " << record.text << "\n"; })) {}
    ~DiagnosticsTo() { engine::Log::SetSink(std::move(m_Previous)); }
    DiagnosticsTo(const DiagnosticsTo&) = delete;
    DiagnosticsTo& operator=(const DiagnosticsTo&) = delete;

private:
    engine::Log::Sink m_Previous;
};

std::optional<std::string> ReadAll(std::istream& in, std::string& error) {
    try {
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.bad()) return bytes;
        error = "the input cannot be read";
    } catch (const std::ios_base::failure& failure) {
        // The stream's buffer reports a failed read (of a folder, say) by throwing.
        error = std::string("the input cannot be read: ") + failure.what();
    }
    return std::nullopt;
}

// Runs a cipher step on IN (or `in`) and writes the result to OUT (or `out`). OUT is only
// created once the step has succeeded.
int Transform(const std::string& inPath, const std::string& outPath, std::istream& in, std::ostream& out, std::ostream& err,
              const std::string& key, bool encrypt) {
    std::string error;
    std::optional<std::string> result;
    if (inPath.empty() || inPath == "-") {
        result = encrypt ? Encrypt(in, key, error) : Decrypt(in, key, error);
    } else {
        std::ifstream file(inPath, std::ios::binary);
        if (!file) {
            err << "escape-tool: cannot open " << inPath << "\n";
            return 1;
        }
        result = encrypt ? Encrypt(file, key, error) : Decrypt(file, key, error);
    }
    if (!result) {
        err << "escape-tool: " << error << "\n";
        return 1;
    }
    if (outPath.empty() || outPath == "-") {
        out.write(result->data(), static_cast<std::streamsize>(result->size()));
        out.flush();
        return out ? 0 : 1;
    }
    // As the game writes its saves: the previous file survives a failed write whole.
    if (!Nimbo::AtomicFile::Write(outPath, Nimbo::NBEncrypt::AsBytes(*result), error)) {
        err << "escape-tool: cannot write " << outPath << " (" << error << "); it is unchanged\n";
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<std::string> Encrypt(std::istream& in, std::string_view key, std::string& error) {
    auto plain = ReadAll(in, error);
    if (!plain) return std::nullopt;
    const Nimbo::NBBytes bytes = Nimbo::NBEncrypt::Encrypt(*plain, key);
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> Decrypt(std::istream& in, std::string_view key, std::string& error) {
    auto enciphered = ReadAll(in, error);
    if (!enciphered) return std::nullopt;
    auto plain = Nimbo::NBEncrypt::DecryptToString(Nimbo::NBEncrypt::AsBytes(*enciphered), key);
    if (!plain) {
        error = "the input does not decipher with this key (another key, a truncated file, or not enciphered by the game)";
        return std::nullopt;
    }
    return plain;
}

std::optional<std::string> PackageIdentifier(const fs::path& contentRoot, std::string& error) {
    const std::string file = (contentRoot / "ProjectSettings.json").string();
    const auto settings = engine::ReadProjectSettings(contentRoot);
    if (!settings) {
        error = file + " gives no package identifier";
        return std::nullopt;
    }
    // The engine's default identifier is not the key of anybody's saves.
    if (!settings->document.contains("identifier")) {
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
