/*
 * Sets up two commands, validate and build-list lock, that share one object and one DIR member.
 * Run looks at which of them was parsed: validate prints the findings of ContentValidator, and
 * otherwise the scene list of the project settings is written to the lock file. Call Run only when
 * Chosen is true, because anything but validate is taken as lock.
 */
#include "app/escape-tool/ValidateCommand.h"

#include <ostream>

#include <CLI/CLI.hpp>

#include "app/escape-tool/validate/BuildListLock.h"
#include "app/escape-tool/validate/ContentValidator.h"
#include "engine/serial/Content.h"

namespace escape_tool {

ValidateCommand::ValidateCommand(CLI::App& app) {
    m_Validate = app.add_subcommand("validate", "check a content root as a whole; one finding a line as file:json-path: message");
    m_Validate->add_option("DIR", m_Content, "the content root")->required()->check(CLI::ExistingDirectory);
    m_Validate->add_flag("--complete", m_Complete, "the game is finished: every item placed, the walkthrough's last node reached");
    CLI::App* buildList = app.add_subcommand("build-list", "the recorded build list");
    // "build-list" alone does nothing, so a command under it is demanded.
    buildList->require_subcommand(1);
    m_Lock = buildList->add_subcommand("lock", "record DIR's build list in DIR/BuildList.lock");
    m_Lock->add_option("DIR", m_Content, "the content root")->required()->check(CLI::ExistingDirectory);
}

bool ValidateCommand::Chosen() const { return *m_Validate || *m_Lock; }

int ValidateCommand::Run(std::ostream& out, std::ostream& err) const {
    if (*m_Validate) {
        ValidateOptions options;
        options.complete = m_Complete;
        const Findings findings = ContentValidator::Run(m_Content, options);
        findings.Print(out);
        if (findings.Empty()) return 0;
        // The count goes to the error stream, which leaves the findings alone on the output.
        err << "escape-tool: " << findings.All().size() << " finding(s) in " << m_Content << "\n";
        return 1;
    }
    // If the settings cannot be read, the recorded list is left as it was.
    const auto settings = engine::ReadProjectSettings(m_Content);
    if (!settings) return 1;
    std::string error;
    if (!BuildListLock::Write(m_Content, settings->scenes, error)) {
        err << "escape-tool: cannot write " << BuildListLock::kFileName << " (" << error << ")\n";
        return 1;
    }
    return 0;
}

}  // namespace escape_tool
