#pragma once
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace escape_tool {

// escape-tool validate [--complete] DIR
//     Checks a content root as a whole (ContentValidator); prints one finding a line as
//     "file:json-path: message"; exit status 1 when there is any.
// escape-tool build-list lock DIR
//     Records DIR's build list in DIR/BuildList.lock, which validate then holds it to.
class ValidateCommand {
public:
    explicit ValidateCommand(CLI::App& app);
    bool Chosen() const;
    int Run(std::ostream& out, std::ostream& err) const;

private:
    CLI::App* m_Validate = nullptr;
    CLI::App* m_Lock = nullptr;
    std::string m_Content;
    bool m_Complete = false;
};

}  // namespace escape_tool
