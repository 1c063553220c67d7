#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads a file the program keeps for itself (a save file, a settings file of the data
// folder) only when it is what such a file must be: a regular file of bounded size. It never follows a link at the file's
// name, never blocks on a FIFO or a device, and never takes more memory than the bound.
class RegularFile {
public:
    enum class Status {
        Missing,     // nothing at the path
        Read,        // the bytes are in `bytes`
        NotRegular,  // a folder, a link, a FIFO, a device...
        TooLarge,    // more than the bound
        Unreadable,  // it exists but cannot be opened or read
    };
    struct Result {
        Status status = Status::Missing;
        std::string bytes;
        std::string reason;  // what is wrong, for diagnostics ("is a folder", ...)
    };

    // The file's bytes when it is a regular file of at most `maxBytes`.
    static Result Read(const std::filesystem::path& file, std::size_t maxBytes);
    // What Read would find, without reading the contents (`bytes` stays empty).
    static Result Inspect(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace engine
