/*
 * Runs the content checks in a fixed order and gathers their results in one Findings object. The
 * project settings come first because their scene list feeds both the comparison with the recorded
 * list and the ContentIndex. That index is then built once and shared by the later checks, which
 * read it and append to the findings.
 */
#include "app/escape-tool/validate/ContentValidator.h"

#include "app/escape-tool/validate/BuildListLock.h"
#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/LoadCheck.h"
#include "app/escape-tool/validate/MachineCheck.h"
#include "app/escape-tool/validate/ReferenceCheck.h"
#include "app/escape-tool/validate/TextCheck.h"
#include "app/escape-tool/validate/WalkthroughTableCheck.h"
#include "engine/core/Log.h"
#include "engine/serial/Content.h"

namespace escape_tool {

Findings ContentValidator::Run(const std::filesystem::path& contentRoot, const ValidateOptions& options) {
    Findings findings;
    std::optional<engine::ProjectSettings> settings;
    {
        // The settings' own diagnostics are findings like any other.
        auto previous = engine::Log::SetSink([&findings](const engine::LogRecord& record) {
            if (record.level != engine::LogLevel::Info) findings.AddDiagnostic(record.text);
        });
        settings = engine::ReadProjectSettings(contentRoot);
        engine::Log::SetSink(std::move(previous));
    }
    // Without settings there is no scene list to index, so only the diagnostics logged so far are
    // returned.
    if (!settings) return findings;
    if (auto recorded = BuildListLock::Read(contentRoot)) {
        BuildListLock::Compare(*recorded, settings->scenes, findings);
    } else {
        // A missing record is a finding, but the other checks still run.
        findings.Add(BuildListLock::kFileName, "", "missing: record the build list with `escape-tool build-list lock DIR`");
    }
    const ContentIndex index(contentRoot, settings->scenes, findings);
    LoadCheck::Run(index, options.puzzles, findings);
    ReferenceCheck::Run(index, options, findings);
    MachineCheck::Run(index, findings);
    TextCheck::Run(index, findings);
    WalkthroughTableCheck::Run(index, options, findings);
    return findings;
}

}  // namespace escape_tool
