/*
 * Collects findings in the order they are added and prints them in that order, one entry after
 * another.
 */
#include "app/escape-tool/validate/Findings.h"

#include <ostream>

namespace escape_tool {

void Findings::Add(std::string file, std::string path, std::string message) {
    m_All.push_back({std::move(file), std::move(path), std::move(message)});
}

void Findings::AddDiagnostic(std::string text) { m_All.push_back({{}, {}, std::move(text)}); }

void Findings::Print(std::ostream& out) const {
    for (const Finding& finding : m_All) {
        // An empty file marks an engine diagnostic, printed without prefix. A finding about a
        // whole file has an empty path and begins "Configs/LevelCfg.json:: ".
        if (!finding.file.empty()) out << finding.file << ":" << finding.path << ": ";
        out << finding.message << "\n";
    }
}

}  // namespace escape_tool
