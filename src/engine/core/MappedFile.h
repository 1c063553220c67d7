#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

// A whole file mapped read-only into memory: its bytes are read from the page cache as
// they are touched, so reading a few records of a large file costs those pages and no
// copy. Meant for files the system ships and nobody rewrites in place (a font):
// shortening the file while it is mapped would fault the reader.
class MappedFile {
public:
    // nullptr when the file cannot be opened or mapped; an empty file has no bytes.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {m_Data, m_Size}; }

private:
    MappedFile(const char* data, std::size_t size) : m_Data(data), m_Size(size) {}

    const char* m_Data;
    std::size_t m_Size;
};

}  // namespace engine
