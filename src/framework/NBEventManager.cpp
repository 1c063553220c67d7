/*
 * Keeps event handlers by name and by owner, and removes them in two stages. Each owner's list
 * owns its entries, while the per-event lists, indexed by id, hold plain pointers to the same
 * entries. Removal only marks an entry and queues it; Update later takes it out of both lists and
 * destroys it. A marked entry must therefore be in m_removeList exactly once, and Update must run
 * outside dispatch.
 */
#include "framework/NBEventManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace Nimbo {
namespace {

// Removes `item` by moving the last element into its slot; a one-element list is emptied.
void RemoveBySwap(std::vector<NBEventEntry*>& list, const NBEventEntry* item) {
    if (list.size() == 1) {
        list.pop_back();
        return;
    }
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // Order is not kept: removing B from A B C D leaves A D C.
    if (it != list.end() - 1) std::swap(*it, list.back());
    list.pop_back();
}

}  // namespace

NBEventEntry* NBEventManager::FindInOwnerList(const OwnerList& list, NBEventId id) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->id == id) return it->get();
    }
    return nullptr;
}

// Unlike Register, this gives no id to an unknown name, so queries and removals do not grow the
// tables.
const NBEventId* NBEventManager::KnownId(std::string_view tag) const {
    auto known = m_tagMaps.find(tag);
    return known == m_tagMaps.end() ? nullptr : &known->second;
}

NBEventId NBEventManager::Register(std::string_view tag) {
    if (const NBEventId* known = KnownId(tag)) return *known;
    const NBEventId id = NBEventId::Of(tag);
    m_tagMaps.emplace(std::string(tag), id);
    // Ids are numbered across all buses, so the first name added here may have index 9 and need
    // ten lists at once.
    if (id.Index() >= m_tagLists.size()) m_tagLists.resize(id.Index() + 1);
    m_tagLists[id.Index()].name = &id.Name();
    return id;
}

void NBEventManager::AddEvent(std::string_view tag, NBEventHandler handler, NBEventOwner target) {
    const NBEventId id = Register(tag);
    OwnerList& owned = m_targetMaps[target];
    // An owner has at most one entry per event. A repeated add keeps the stored handler; if the
    // entry was marked, it is revived and unqueued, or Update would still destroy it.
    if (NBEventEntry* existing = FindInOwnerList(owned, id)) {
        if (existing->isDirty) {
            existing->isDirty = false;
            std::erase(m_removeList, existing);
        }
        return;
    }
    auto entry = std::make_unique<NBEventEntry>(NBEventEntry{std::string(tag), target, std::move(handler), false, id});
    m_tagLists[id.Index()].entries.push_back(entry.get());
    owned.push_back(std::move(entry));
}

void NBEventManager::Mark(NBEventEntry& entry) {
    entry.isDirty = true;
    m_removeList.push_back(&entry);
}

void NBEventManager::RemoveEvent(std::string_view tag, NBEventOwner target) {
    const NBEventId* id = KnownId(tag);
    auto owned = m_targetMaps.find(target);
    if (!id || owned == m_targetMaps.end()) return;
    NBEventEntry* entry = FindInOwnerList(owned->second, *id);
    // A second mark would queue the entry twice, and Update would then read it after destroying
    // it.
    if (!entry || entry->isDirty) return;
    Mark(*entry);
    m_isRemoveDirty = true;
}

void NBEventManager::RemoveAllEvent(NBEventOwner target) {
    auto owned = m_targetMaps.find(target);
    if (owned == m_targetMaps.end() || owned->second.empty()) return;
    for (auto it = owned->second.rbegin(); it != owned->second.rend(); ++it) {
        if (!(*it)->isDirty) Mark(**it);
    }
    m_isRemoveDirty = true;
}

void NBEventManager::ExecuteEvent(std::string_view tag, const NBEventArgs& args) {
    // A name not registered on this bus has no handlers here, so only the observer hears of it.
    if (const NBEventId* id = KnownId(tag)) {
        ExecuteEvent(*id, args);
    } else if (m_Observer) {
        m_Observer(tag, args);
    }
}

void NBEventManager::Update() {
    if (!m_isRemoveDirty) return;
    // m_isRemoveDirty stays set on this path, so the queued removals are left for a later call.
    if (m_Dispatching > 0) {
        assert(false && "NBEventManager::Update called from inside a handler");
        engine::Log::Error("NBEventManager: the purge was asked for inside an event handler; it waits for the next frame");
        return;
    }
    for (std::size_t i = m_removeList.size(); i-- > 0;) {
        NBEventEntry* entry = m_removeList[i];
        auto owned = m_targetMaps.find(entry->target);
        if (owned == m_targetMaps.end()) continue;
        OwnerList& ownerList = owned->second;
        // Taken before the removal: a count of 1 means the list ends up empty and its map node can
        // go.
        const std::size_t ownerCount = ownerList.size();
        // The owner list owns the entry: hold it until both lists have let go of it.
        std::unique_ptr<NBEventEntry> keep;
        auto it = std::find_if(ownerList.begin(), ownerList.end(), [entry](const auto& e) { return e.get() == entry; });
        if (ownerList.size() == 1) {
            assert(it == ownerList.begin());
            keep = std::move(ownerList.back());
            ownerList.pop_back();
        } else if (it != ownerList.end()) {
            keep = std::move(*it);
            if (it != ownerList.end() - 1) *it = std::move(ownerList.back());
            ownerList.pop_back();
        }
        RemoveBySwap(m_tagLists[entry->id.Index()].entries, entry);
        if (ownerCount == 1) m_targetMaps.erase(owned);
        entry->handler = nullptr;
        entry->isDirty = false;
    }
    m_removeList.clear();
    m_isRemoveDirty = false;
}

std::size_t NBEventManager::GetHandlerCount(std::string_view tag) const {
    const NBEventId* id = KnownId(tag);
    if (!id) return 0;
    const std::vector<NBEventEntry*>& entries = m_tagLists[id->Index()].entries;
    // Marked entries stay in the list until Update, so three entries with one marked count as 2.
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const NBEventEntry* e) { return !e->isDirty; }));
}

}  // namespace Nimbo
