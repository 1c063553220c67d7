#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace escape_tool {

// What the content checker found, one line each as "file:json-path: message". `file` is
// relative to the content root; a load diagnostic of the engine, which already names its
// file and place, is kept whole in `message` with the other two empty.
struct Finding {
    std::string file;
    std::string path;
    std::string message;
};

class Findings {
public:
    void Add(std::string file, std::string path, std::string message);
    void AddDiagnostic(std::string text);

    const std::vector<Finding>& All() const { return m_All; }
    bool Empty() const { return m_All.empty(); }
    void Print(std::ostream& out) const;

private:
    std::vector<Finding> m_All;
};

}  // namespace escape_tool
