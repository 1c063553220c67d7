/*
 * Keeps the table that maps a target prefix to the object answering it. The table owns the kinds;
 * lookups hand out plain pointers into it.
 */
#include "engine/drive/TargetKinds.h"

#include <map>

#include "engine/core/Log.h"

namespace engine::drive {
namespace {

std::map<std::string, std::unique_ptr<ITargetKind>, std::less<>>& Kinds() {
    // Built on first use, so a kind can be registered during static initialisation. The
    // transparent comparison lets a string_view be looked up without building a string.
    static std::map<std::string, std::unique_ptr<ITargetKind>, std::less<>> kinds;
    return kinds;
}

}  // namespace

// Replacing or unregistering a kind destroys the old one, so pointers obtained from Find must not
// be kept across either.
void TargetKinds::Register(std::string prefix, std::unique_ptr<ITargetKind> kind) { Kinds()[std::move(prefix)] = std::move(kind); }

void TargetKinds::Unregister(std::string_view prefix) {
    if (auto it = Kinds().find(prefix); it != Kinds().end()) Kinds().erase(it);
}

const ITargetKind* TargetKinds::Find(std::string_view prefix) {
    auto it = Kinds().find(prefix);
    return it == Kinds().end() ? nullptr : it->second.get();
}

Result<const ITargetKind*> TargetKinds::Require(std::string_view prefix) {
    if (const ITargetKind* kind = Find(prefix)) return kind;
    std::string known;
    // The map is sorted, so the prefixes are listed alphabetically, as in "bag:, shop:".
    for (const auto& [name, kind] : Kinds()) known += (known.empty() ? "" : ", ") + name + ":";
    return Outcome::Failure(Str("nothing answers targets '", prefix, ":…' in this game (",
                                known.empty() ? "no target prefix is registered" : "known prefixes: " + known, ")"));
}

}  // namespace engine::drive
