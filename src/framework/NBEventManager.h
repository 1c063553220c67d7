#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/NBEventArgs.h"
#include "framework/NBEventId.h"
#include "framework/NBSingleton.h"

namespace Nimbo {

// A handler gets the event's name and its argument list (never missing; empty when the
// poster gave no values).
using NBEventHandler = std::function<void(const std::string& tag, const NBEventArgs& args)>;
// Who registered a handler; compared by identity. Components pass `this`.
using NBEventOwner = const void*;

// One registration: an owner's handler for one event name.
struct NBEventEntry {
    std::string tag;
    NBEventOwner target = nullptr;
    NBEventHandler handler;
    bool isDirty = false;  // marked for removal
    NBEventId id;          // of tag
};

// The framework's bus of named events. Handlers are registered per owner and event name
// and run synchronously when the name is posted, the most recently registered first.
// Removal is deferred: a removed handler is skipped at once and purged by the next Update
// (the director's pump), which swaps the last entry of each list into the freed slot and
// so changes the order of later dispatches.
//
// A name can be posted as text or as its NBEventId; the two are the same event. Posters
// of one name in every frame keep its id and skip the lookup of the name.
//
// It checks nothing about arguments: each event's argument list is the contract between
// its posters and its handlers. Main thread only.
// NOTE: an owner must remove its registrations (RemoveAllEvent) before it is freed.
class NBEventManager : public NBSingleton<NBEventManager> {
public:
    // Registers `handler` for `tag`, owned by `target`. An owner holds at most one handler
    // per name: a second registration keeps the first handler, and revives it if it was
    // marked for removal.
    void AddEvent(std::string_view tag, NBEventHandler handler, NBEventOwner target);
    // Marks `target`'s registration for `tag` for removal.
    void RemoveEvent(std::string_view tag, NBEventOwner target);
    // Marks every registration of `target` for removal.
    void RemoveAllEvent(NBEventOwner target);
    // Runs the live handlers of `tag` now. Handlers registered during the dispatch are not
    // called by it; handlers removed during it are skipped. Allocates nothing.
    void ExecuteEvent(std::string_view tag, const NBEventArgs& args = {});
    // The same for a name resolved beforehand.
    void ExecuteEvent(NBEventId tag, const NBEventArgs& args = {});
    // Purges the marked registrations; once per frame, first in the director's pump.
    void Update();

    // Called with every posted event before its handlers (test and debugging aid).
    using Observer = std::function<void(std::string_view tag, const NBEventArgs& args)>;
    void SetObserver(Observer observer) { m_Observer = std::move(observer); }

    // Inspection, for tests and tools.
    std::size_t GetHandlerCount(std::string_view tag) const;
    bool HasOwner(NBEventOwner target) const { return m_targetMaps.contains(target); }
    std::size_t GetPendingRemovalCount() const { return m_removeList.size(); }

private:
    struct NameList {
        const std::string* name = nullptr;  // set when the first handler registers
        std::vector<NBEventEntry*> entries;
    };
    using OwnerList = std::vector<std::unique_ptr<NBEventEntry>>;

    static NBEventEntry* FindInOwnerList(const OwnerList& list, NBEventId id);
    NameList& ListOf(NBEventId id);
    void Mark(NBEventEntry& entry);

    // NOTE: every live entry is in exactly one owner list (which owns it) and one name list;
    // it is in m_removeList exactly when isDirty is set.
    std::unordered_map<NBEventOwner, OwnerList> m_targetMaps;
    // Indexed by the name's id; lists are never removed, so an index stays valid.
    std::vector<NameList> m_tagMaps;
    std::vector<NBEventEntry*> m_removeList;
    bool m_isRemoveDirty = false;
    int m_Dispatching = 0;
    Observer m_Observer;
};

}  // namespace Nimbo
