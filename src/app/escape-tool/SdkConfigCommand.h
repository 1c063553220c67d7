#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace escape_tool {

// escape-tool sdk show [--content DIR] [--key TEXT] [NAME...]
// Prints the SDK plug-in's configuration assets of a content root ("NBOtherSDKCfg",
// "NBAnalyticsCfg", "NBADSCfg", or the NAMEs given) deciphered, JSON indented, for the game
// maker to check what the plug-in will get. The key is the launch key of the content's
// engine configuration (its m_LaunchKey, else the default), or --key; it is never printed.
class SdkConfigCommand {
public:
    static constexpr const char* kAssetNames[] = {"NBOtherSDKCfg", "NBAnalyticsCfg", "NBADSCfg"};

    // Adds the command to the tool's command line.
    explicit SdkConfigCommand(CLI::App& app);
    // Whether the parsed command line chose this command.
    bool Chosen() const;
    // Exit status: 0 when every asset asked for was shown, 1 otherwise.
    int Run(std::ostream& out, std::ostream& err) const;

    // The launch key of a content root's engine configuration; nothing (with `error` set)
    // when the configuration cannot be read.
    static std::optional<std::string> LaunchKey(const std::filesystem::path& contentRoot, std::string& error);

private:
    CLI::App* m_Show = nullptr;
    std::string m_Content = "content";
    std::string m_Key;
    std::vector<std::string> m_Names;
};

}  // namespace escape_tool
