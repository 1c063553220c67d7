#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drive/Outcome.h"

namespace engine {
class GameObject;
}

namespace engine::drive {

// Targets that are not scene paths, named "prefix:id" ("bag:1001", a bag cell by its
// item's id). The subsystem that owns such things registers a kind for its prefix; until
// one does, naming the prefix fails and says so.
class ITargetKind {
public:
    virtual ~ITargetKind() = default;
    // The object "prefix:id" names now, or why none does ("no cell holds item 1001").
    virtual Result<GameObject*> Find(std::string_view id) const = 0;
    // Every id it can name now, in its own order (the bag: the items of its cells).
    virtual std::vector<std::string> Ids() const = 0;
    // How many of the thing an id of Ids() stands for (the bag: the item's pile).
    virtual int Count(std::string_view) const { return 1; }
};

// The registered kinds, by prefix (without the colon). One kind per prefix: registering
// again replaces it.
class TargetKinds {
public:
    static void Register(std::string prefix, std::unique_ptr<ITargetKind> kind);
    static void Unregister(std::string_view prefix);
    // nullptr when nothing answers the prefix.
    static const ITargetKind* Find(std::string_view prefix);
    // The kind for the prefix, or a failure naming the prefix and the ones that exist.
    static Result<const ITargetKind*> Require(std::string_view prefix);
};

}  // namespace engine::drive
