#pragma once
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace escape_tool {

// escape-tool fsm-graph [--content DIR] [--out FILE] SCENE [OBJECT]
//     The state machines of the scene SCENE of the build list (or of OBJECT only) as
//     Graphviz DOT (FsmGraph): to standard output, or to FILE; then, when Graphviz's `dot`
//     is installed, FILE's picture beside it as SVG (FILE with ".svg" for its extension).
class FsmGraphCommand {
public:
    explicit FsmGraphCommand(CLI::App& app);
    bool Chosen() const;
    int Run(std::ostream& out, std::ostream& err) const;

private:
    CLI::App* m_Command = nullptr;
    std::string m_Content = "content";
    std::string m_Out;
    std::string m_Scene;
    std::string m_Object;
};

}  // namespace escape_tool
