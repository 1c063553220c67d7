/*
 * Lets tests look into and plant enciphered save files, with NBEncrypt doing the cipher work in
 * both directions.
 */
#include "support/framework/SaveFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/NBEncrypt.h"

namespace testing_support {

std::optional<std::string> ReadSaveFile(const std::filesystem::path& folder, std::string_view name, std::string_view key) {
    std::ifstream in(folder / std::string(name), std::ios::binary);
    // A missing file ends here; a wrong key is left to DecryptToString to report.
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Nimbo::NBEncrypt::DecryptToString(Nimbo::NBEncrypt::AsBytes(bytes), key);
}

void WriteSaveFile(const std::filesystem::path& folder, std::string_view name, std::string_view text, std::string_view key) {
    const Nimbo::NBBytes bytes = Nimbo::NBEncrypt::Encrypt(text, key);
    // Replaces an older save completely, even a longer one.
    std::ofstream out(folder / std::string(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write the save file " + std::string(name));
}

}  // namespace testing_support
