/*
 * Runs the fsm-graph command: it indexes the content for one scene, has FsmGraph write the DOT
 * text, and sends that to standard output or to a file. Only in the file case does it go on to
 * start Graphviz and wait for the picture. The constructor must run before the command line is
 * parsed, and Run after it, since Run works on the members the parser fills.
 */
#include "app/escape-tool/FsmGraphCommand.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <ostream>

#include <CLI/CLI.hpp>

#include "app/escape-tool/FsmGraph.h"
#include "app/escape-tool/validate/ContentIndex.h"
#include "engine/serial/Content.h"
#include "framework/AtomicFile.h"
#include "framework/NBEncrypt.h"

extern char** environ;

namespace escape_tool {
namespace fs = std::filesystem;
namespace {

enum class Drawn { Yes, NoGraphviz, Failed };

// Runs Graphviz's dot on the file, with no shell between: the names go to it as they are.
Drawn DrawSvg(const fs::path& dotFile, const fs::path& svgFile) {
    // The argument array needs writable characters, hence local strings instead of literals. "-o"
    // and the path form a single argument, so spaces in the path need no quoting.
    std::string program = "dot", format = "-Tsvg", output = "-o" + svgFile.string(), input = dotFile.string();
    char* argv[] = {program.data(), format.data(), output.data(), input.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "dot", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted here.
    if (spawned == ENOENT) return Drawn::NoGraphviz;
    if (spawned != 0) return Drawn::Failed;
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only then is it repeated.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return Drawn::Failed;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Drawn::Yes : Drawn::Failed;
}

}  // namespace

// The options are bound to the members by reference, so this object must stay in place until
// parsing is over.
FsmGraphCommand::FsmGraphCommand(CLI::App& app) {
    m_Command = app.add_subcommand("fsm-graph", "a scene's state machines as a Graphviz graph (DOT, and SVG when dot is installed)");
    m_Command->add_option("--content", m_Content, "the content root")->capture_default_str()->check(CLI::ExistingDirectory);
    m_Command->add_option("--out", m_Out, "the DOT file to write (default: standard output); its SVG is written beside it");
    m_Command->add_option("SCENE", m_Scene, "the scene (Scenes/SCENE.json)")->required();
    m_Command->add_option("OBJECT", m_Object, "only the machines of the object of this name");
}

bool FsmGraphCommand::Chosen() const { return static_cast<bool>(*m_Command); }

int FsmGraphCommand::Run(std::ostream& out, std::ostream& err) const {
    Findings unreadable;
    // A build list of one name: of the scenes only this one is read, along with the templates its
    // instances refer to.
    const ContentIndex index(m_Content, {m_Scene}, unreadable);
    const ContentFile* scene = index.Scene(m_Scene);
    if (!scene) {
        unreadable.Print(err);
        return 1;
    }
    std::string error;
    const std::string dot = FsmGraph::Dot(*scene, m_Object, error);
    if (dot.empty()) {
        err << "escape-tool: " << error << "\n";
        return 1;
    }
    if (m_Out.empty() || m_Out == "-") {
        out << dot;
        return out ? 0 : 1;
    }
    if (!Nimbo::AtomicFile::Write(m_Out, Nimbo::NBEncrypt::AsBytes(dot), error)) {
        err << "escape-tool: cannot write " << m_Out << " (" << error << ")\n";
        return 1;
    }
    // "out/Hall.dot" gives "out/Hall.svg".
    const fs::path svg = fs::path(m_Out).replace_extension(".svg");
    switch (DrawSvg(m_Out, svg)) {
        case Drawn::Yes: return 0;
        case Drawn::NoGraphviz:
            err << "escape-tool: Graphviz's dot is not installed; only " << m_Out << " was written\n";
            // The DOT file is already written at this point, so a missing Graphviz still counts as
            // success.
            return 0;
        case Drawn::Failed: break;
    }
    err << "escape-tool: dot could not draw " << m_Out << " as " << svg.string() << "\n";
    return 1;
}

}  // namespace escape_tool
