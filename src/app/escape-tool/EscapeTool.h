#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace escape_tool {

// The commands of escape-tool, for game makers:
//     escape-tool encrypt --key TEXT [IN [OUT]]
//     escape-tool decrypt --key TEXT [IN [OUT]]
//     escape-tool save show [--key TEXT] [--content DIR] FOLDER
//     escape-tool sdk show [--content DIR] [--key TEXT] [NAME...]   (SdkConfigCommand)
//     escape-tool validate DIR, escape-tool build-list lock DIR       (ValidateCommand)
//     escape-tool fsm-graph [--content DIR] [--out FILE] SCENE [OBJECT] (FsmGraphCommand)
// IN and OUT are binary files, standard input and output when left out; the framing is
// exactly the game's (NBEncrypt). A save folder's "UserData.Qiro" and "PmData.Qiro" are
// shown as indented JSON, deciphered with the key, by default the package identifier of
// the content's project settings. Keys are never printed.

// Runs the command line; the exit status (0 on success, 1 on a failure, 2 on a usage
// error). Messages go to `err`, results to `out` unless OUT names a file.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// Enciphers or deciphers all of `in`; nothing (with `error` set) when the input does not
// decipher or cannot be read.
std::optional<std::string> Encrypt(std::istream& in, std::string_view key, std::string& error);
std::optional<std::string> Decrypt(std::istream& in, std::string_view key, std::string& error);

// Prints the two save files of `folder`; false when one of them exists but cannot be shown.
bool ShowSaves(const std::filesystem::path& folder, std::string_view key, std::ostream& out, std::ostream& err);

// The package identifier of a content root's project settings.
std::optional<std::string> PackageIdentifier(const std::filesystem::path& contentRoot, std::string& error);

}  // namespace escape_tool
