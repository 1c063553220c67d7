/*
 * Registers the `sdk show` command and prints configuration assets in readable form. The
 * constructor binds the options to members, parsing fills them, and Run is meant to follow once
 * Chosen is true. Run settles the key first, since without one nothing can be deciphered, then
 * handles each asset on its own, so one failure does not hide the rest. Results go to `out`, while
 * error messages go to `err`.
 */
#include "app/escape-tool/SdkConfigCommand.h"

#include <fstream>
#include <iterator>
#include <ostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "framework/NBEncrypt.h"
#include "framework/NBEngineConfig.h"

namespace escape_tool {
namespace fs = std::filesystem;
namespace {

constexpr const char* kAssetExtension = ".bytes";

// An empty file gives an empty string; no value means that it could not be opened or read.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

SdkConfigCommand::SdkConfigCommand(CLI::App& app) {
    // The options added below keep references to this object's members, so it must stay in place
    // until parsing is over.
    CLI::App* sdk = app.add_subcommand("sdk", "the SDK plug-in's configuration assets");
    sdk->require_subcommand(1);
    m_Show = sdk->add_subcommand("show", "print the SDK configuration assets of a content root, deciphered");
    m_Show->add_option("--content", m_Content, "content root holding the assets and NBEngineConfig.json")->capture_default_str();
    m_Show->add_option("--key", m_Key, "the launch key (default: the content's engine configuration)");
    m_Show->add_option("NAME", m_Names, "asset names (default: NBOtherSDKCfg NBAnalyticsCfg NBADSCfg)");
}

bool SdkConfigCommand::Chosen() const { return m_Show && m_Show->parsed(); }

std::optional<std::string> SdkConfigCommand::LaunchKey(const fs::path& contentRoot, std::string& error) {
    const fs::path file = contentRoot / (std::string(Nimbo::NBEngineConfig::NBEngineConfigFileName) + ".json");
    const auto text = ReadFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The flags turn exceptions off and let comments pass, so malformed text comes back as a
    // discarded value, tested next.
    const nlohmann::json config = nlohmann::json::parse(*text, nullptr, false, true);
    if (config.is_discarded() || !config.is_object()) {
        error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    auto it = config.find("m_LaunchKey");
    // Only an absent entry falls back to the default; one of another type is an error, and an
    // empty string is returned as it is.
    if (it == config.end()) return std::string(Nimbo::NBEngineConfig::kDefaultLaunchKey);
    if (!it->is_string()) {
        error = file.string() + ": m_LaunchKey is not a string";
        return std::nullopt;
    }
    return it->get<std::string>();
}

int SdkConfigCommand::Run(std::ostream& out, std::ostream& err) const {
    std::string key = m_Key;
    // An empty --key counts as not given and leads to the content's configuration.
    if (key.empty()) {
        std::string error;
        auto launchKey = LaunchKey(m_Content, error);
        if (!launchKey) {
            err << "escape-tool: no launch key: " << error << " (give --key or --content)\n";
            return 1;
        }
        key = std::move(*launchKey);
    }
    std::vector<std::string> names = m_Names;
    if (names.empty()) names.assign(std::begin(kAssetNames), std::end(kAssetNames));
    bool ok = true;
    for (const std::string& name : names) {
        const fs::path file = fs::path(m_Content) / (name + kAssetExtension);
        out << name << ":\n";
        std::error_code ec;
        if (!fs::exists(file, ec)) {
            // A missing asset is listed without clearing `ok`, so by itself it leaves the exit
            // status at 0.
            out << "  (not in the content: that part of the plug-in is not initialised)\n";
            continue;
        }
        const auto bytes = ReadFile(file);
        std::optional<std::string> plain;
        if (bytes) plain = Nimbo::NBEncrypt::DecryptToString(Nimbo::NBEncrypt::AsBytes(*bytes), key);
        // Covers both an unread file and a failed decipher; `bytes` tells which of the two the
        // message names.
        if (!plain) {
            err << "escape-tool: " << file.string() << (bytes ? " does not decipher with the launch key" : " cannot be read") << "\n";
            out << "  (unreadable)\n";
            ok = false;
            continue;
        }
        // The ordered type prints keys in the order of the asset, not sorted.
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(*plain, nullptr, false, true);
        if (document.is_discarded()) {
            // Text that is not JSON is printed as it stands and, unlike in ShowSaves, is no
            // failure.
            out << *plain << "\n";
            continue;
        }
        out << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    }
    return ok ? 0 : 1;
}

}  // namespace escape_tool
