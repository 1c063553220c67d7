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
    if (it != list.end() - 1) std::swap(*it, list.back());
    list.pop_back();
}

}  // namespace

NBEventEntry* NBEventManager::FindInOwnerList(const OwnerList& list, std::string_view tag) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->tag == tag) return it->get();
    }
    return nullptr;
}

void NBEventManager::AddEvent(std::string_view tag, NBEventHandler handler, NBEventOwner target) {
    OwnerList& owned = m_targetMaps[target];
    if (NBEventEntry* existing = FindInOwnerList(owned, tag)) {
        if (existing->isDirty) {
            existing->isDirty = false;
            std::erase(m_removeList, existing);
        }
        return;
    }
    auto entry = std::make_unique<NBEventEntry>();
    entry->tag = std::string(tag);
    entry->target = target;
    entry->handler = std::move(handler);
    auto names = m_tagMaps.find(tag);
    if (names == m_tagMaps.end()) names = m_tagMaps.emplace(std::string(tag), NameList{}).first;
    names->second.push_back(entry.get());
    owned.push_back(std::move(entry));
}

void NBEventManager::Mark(NBEventEntry& entry) {
    entry.isDirty = true;
    m_removeList.push_back(&entry);
}

void NBEventManager::RemoveEvent(std::string_view tag, NBEventOwner target) {
    auto owned = m_targetMaps.find(target);
    if (owned == m_targetMaps.end()) return;
    NBEventEntry* entry = FindInOwnerList(owned->second, tag);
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
    if (m_Observer) m_Observer(tag, args);
    auto names = m_tagMaps.find(tag);
    if (names == m_tagMaps.end()) return;
    const std::string& name = names->first;
    NameList& list = names->second;
    struct Depth {
        int& count;
        explicit Depth(int& c) : count(c) { ++count; }
        ~Depth() { --count; }
    } depth(m_Dispatching);
    // NOTE: handlers may append to `list` (reallocating it), so it is indexed afresh each time;
    // nothing shrinks it before Update.
    for (std::size_t i = list.size(); i-- > 0;) {
        NBEventEntry* entry = list[i];
        if (!entry->isDirty) entry->handler(name, args);
    }
}

void NBEventManager::Update() {
    if (!m_isRemoveDirty) return;
    if (m_Dispatching > 0) {
        assert(false && "NBEventManager::Update called from inside a handler");
        engine::Log::Error("NBEventManager: the purge was asked for inside an event handler; it waits for the next frame");
        return;
    }
    for (std::size_t i = m_removeList.size(); i-- > 0;) {
        NBEventEntry* entry = m_removeList[i];
        auto names = m_tagMaps.find(entry->tag);
        auto owned = m_targetMaps.find(entry->target);
        if (names == m_tagMaps.end() || owned == m_targetMaps.end()) continue;
        OwnerList& ownerList = owned->second;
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
        RemoveBySwap(names->second, entry);
        if (ownerCount == 1) m_targetMaps.erase(owned);
        entry->handler = nullptr;
        entry->isDirty = false;
    }
    m_removeList.clear();
    m_isRemoveDirty = false;
}

std::size_t NBEventManager::GetHandlerCount(std::string_view tag) const {
    auto names = m_tagMaps.find(tag);
    if (names == m_tagMaps.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(names->second.begin(), names->second.end(), [](const NBEventEntry* e) { return !e->isDirty; }));
}

}  // namespace Nimbo
