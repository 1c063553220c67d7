#include "framework/NBEventId.h"

#include <deque>
#include <unordered_map>

namespace Nimbo {
namespace {

// Every name given an id, in the order of their ids. A deque keeps each name where it
// is as the table grows, so the views in `ids` and the references Name() hands out stay
// valid for the whole run.
struct NameTable {
    std::deque<std::string> names;
    std::unordered_map<std::string_view, std::uint32_t> ids;
};

NameTable& Names() {
    static NameTable table;
    return table;
}

}  // namespace

NBEventId NBEventId::Of(std::string_view name) {
    NameTable& table = Names();
    if (auto it = table.ids.find(name); it != table.ids.end()) return NBEventId(it->second);
    const auto index = static_cast<std::uint32_t>(table.names.size());
    const std::string& stored = table.names.emplace_back(name);
    table.ids.emplace(stored, index);
    return NBEventId(index);
}

const std::string& NBEventId::Name() const { return Names().names[m_Index]; }

}  // namespace Nimbo
