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
    // The same for a name resolved beforehand. Inline (below), so that a poster's loop
    // holds the whole dispatch: with one handler it costs about what calling that handler
    // from a plain vector does.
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
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct NameList {
        const std::string* name = nullptr;
        std::vector<NBEventEntry*> entries;
    };
    using OwnerList = std::vector<std::unique_ptr<NBEventEntry>>;

    static NBEventEntry* FindInOwnerList(const OwnerList& list, NBEventId id);
    // The id of a name registered here before; nullptr for another name. (Not an optional:
    // returning one costs a stalled load in the dispatch by name.)
    const NBEventId* KnownId(std::string_view tag) const;
    // The name's id, its list made on first use.
    NBEventId Register(std::string_view tag);
    void Mark(NBEventEntry& entry);

    // NOTE: every live entry is in exactly one owner list (which owns it) and one name list;
    // it is in m_removeList exactly when isDirty is set.
    std::unordered_map<NBEventOwner, OwnerList> m_targetMaps;
    // The names registered here, with their ids: posting by name finds the id here rather
    // than in NBEventId's table for the run, which sits behind a function's static.
    std::unordered_map<std::string, NBEventId, TextHash, std::equal_to<>> m_tagMaps;
    // The name lists, indexed by id. Lists are never removed, so an index stays valid.
    std::vector<NameList> m_tagLists;
    std::vector<NBEventEntry*> m_removeList;
    bool m_isRemoveDirty = false;
    int m_Dispatching = 0;
    Observer m_Observer;
};

inline void NBEventManager::ExecuteEvent(NBEventId tag, const NBEventArgs& args) {
    if (m_Observer) m_Observer(tag.Name(), args);
    const std::size_t index = tag.Index();
    if (index >= m_tagLists.size() || m_tagLists[index].entries.empty()) return;
    const std::string& name = *m_tagLists[index].name;
    struct Depth {
        int& count;
        explicit Depth(int& c) : count(c) { ++count; }
        ~Depth() { --count; }
    } depth(m_Dispatching);
    // NOTE: handlers may register, which can append to this list or grow m_tagLists (both
    // reallocate), so the entry is looked up afresh each time; nothing shrinks a list
    // before Update.
    for (std::size_t i = m_tagLists[index].entries.size(); i-- > 0;) {
        NBEventEntry* entry = m_tagLists[index].entries[i];
        if (!entry->isDirty) entry->handler(name, args);
    }
}

}  // namespace Nimbo
