#include "app/escape-tool/validate/PuzzleCheckers.h"

#include "app/escape-tool/validate/TableIds.h"

namespace escape_tool {
using engine::Json;

std::vector<PuzzleChecker> PuzzleCheckers::Builtin() { return {}; }

void PuzzleCheckers::Run(const ContentIndex& index, const std::vector<PuzzleChecker>& checkers, Findings& findings) {
    for (const ContentFile& file : index.Files()) {
        ContentIndex::Walk(file.document, [&](const Json& value, const std::string& path, const std::string& key) {
            if (key != "components" || !value.is_object()) return;
            for (const PuzzleChecker& checker : checkers) {
                if (FieldText(value, "type") != checker.componentType) continue;
                std::string why;
                if (!checker.solvable(value, why)) findings.Add(file.file, path, "the " + checker.componentType + " cannot be solved: " + why);
            }
        });
    }
}

}  // namespace escape_tool
