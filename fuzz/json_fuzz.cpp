// The JSON reader every content file, table, save and setting goes through: any bytes
// give a document or a diagnostic, the document the library itself would read, and a
// document read back from its own text is the same document.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/serial/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::JsonReport quiet = [](engine::LogLevel, std::string_view) {};
    const auto document = engine::ParseJson(escape_fuzz::AsText(data, size), "input", quiet);
    if (!document) return 0;
    // Most text is read by the reader's own scanner: what it reads, the library reads alike.
    const std::string_view input = escape_fuzz::AsText(data, size);
    const auto library = engine::Json::parse(input.begin(), input.end(), nullptr, false, true);
    if (library.is_discarded() || library != *document) std::abort();
    const std::string text = document->dump();
    const auto again = engine::ParseJson(text, "dump", quiet);
    if (!again || *again != *document) std::abort();
    return 0;
}
