/*
 * Compares the node numbers in the walkthrough table with the numbers the content reports, and
 * adds a finding for each mismatch. The table's rows give one ordered set. Two walks over the
 * content files then fill a map from reported node to file, the second walk using variable names
 * the first one gathered. Gaps, pictures and the end of the walkthrough are judged last, because
 * they need the set and the map complete.
 */
#include "app/escape-tool/validate/WalkthroughTableCheck.h"

#include <map>
#include <set>

#include "app/escape-tool/validate/TableIds.h"

namespace escape_tool {
using engine::Json;

void WalkthroughTableCheck::Run(const ContentIndex& index, const ValidateOptions& options, Findings& findings) {
    const char* file = "Configs/AnswerCfg.json";
    const Json* table = index.Table("AnswerCfg");
    if (!table || !table->is_array()) return;
    // Ordered, so the last element is the highest node. Rows without an integer NodeID are passed
    // over, and a repeated number counts once.
    std::set<int> nodes;
    for (const Json& row : *table) {
        if (row.is_object() && row.contains("NodeID") && row["NodeID"].is_number_integer()) nodes.insert(row["NodeID"].get<int>());
    }
    if (nodes.empty()) return;
    // With rows 1, 2 and 4 the loop tries 1 to 3 and reports 3; the highest needs no test, being
    // in the set already.
    for (int node = 1; node < *nodes.rbegin(); ++node) {
        if (!nodes.contains(node)) findings.Add(file, "", "no row of node " + std::to_string(node) + " (nodes run 1 to the last with no gap)");
    }
    // A node is given as a number, or as a machine variable ({"var": "answerNode"}) whose
    // values are the template instances' numbers under that name.
    std::map<int, std::string> reported;  // node: the first file that reports it
    std::set<std::string> variables;
    for (const ContentFile& content : index.Files()) {
        ContentIndex::Walk(content.document, [&](const Json& value, const std::string&, const std::string&) {
            if (FieldText(value, "type") != "QPushAnswer" || !value.contains("nodeIndex")) return;
            const Json& node = value["nodeIndex"];
            // emplace keeps the entry already there, so the file named for a node is the first one
            // walked.
            if (node.is_number_integer()) reported.emplace(node.get<int>(), content.file);
            else if (!FieldText(node, "var").empty()) variables.insert(FieldText(node, "var"));
        });
    }
    // A second walk, because a variable's values may stand in a file walked before the one that
    // names the variable.
    for (const ContentFile& content : index.Files()) {
        ContentIndex::Walk(content.document, [&](const Json& value, const std::string&, const std::string& key) {
            if (variables.contains(key) && value.is_number_integer() && value.get<int>() > 0) reported.emplace(value.get<int>(), content.file);
        });
    }
    const int last = *nodes.rbegin();
    // With nothing reported, reach is 0 and the loop below does not run, so its rbegin() is never
    // taken from an empty map. With 1, 2 and 5 reported, nodes 3 and 4 become findings that name
    // the file reporting 5.
    const int reach = reported.empty() ? 0 : reported.rbegin()->first;
    for (int node = 1; node < reach; ++node) {
        if (!reported.contains(node))
            findings.Add(file, "", "no machine reports node " + std::to_string(node) + ", and " + reported.rbegin()->second +
                                       " reports node " + std::to_string(reach) + " after it: the walkthrough skips a step");
    }
    // The pages' pictures of the nodes play reaches (of every node, for complete content).
    for (std::size_t i = 0; i < table->size(); ++i) {
        const Json& row = (*table)[i];
        const std::string picture = FieldText(row, "TipImg");
        if (picture.empty() || !row.contains("NodeID") || !row["NodeID"].is_number_integer()) continue;
        if (!options.complete && !reported.contains(row["NodeID"].get<int>())) continue;
        if (!index.FileExists(picture + ".png"))
            findings.Add(file, "[" + std::to_string(i) + "].TipImg", "no picture '" + picture + "' (" + picture + ".png)");
    }
    if (options.complete && reach < last)
        findings.Add(file, "", "no machine reports the last node, " + std::to_string(last) + " (QPushAnswer): the walkthrough never ends");
}

}  // namespace escape_tool
