/*
 * Keeps the callbacks in an immutable list behind an atomic shared pointer. Add and Remove copy
 * the current list, change the copy and try to publish it, starting over from the newer list if
 * another thread got there first. Run and Count work on the list they loaded.
 */
#include "framework/NBDirectorCallbacks.h"

namespace Nimbo {

NBDirectorCallbacks::Id NBDirectorCallbacks::Add(Callback callback) {
    // Incremented before use, so ids start at 1.
    const Id id = ++m_NextId;
    std::shared_ptr<const List> current = m_List.load();
    std::shared_ptr<const List> next;
    do {
        auto list = current ? std::make_shared<List>(*current) : std::make_shared<List>();
        // Copied and not moved, because a failed exchange repeats the loop and needs the callback
        // again.
        list->push_back({id, callback});
        next = std::move(list);
    } while (!m_List.compare_exchange_weak(current, next));
    return id;
}

void NBDirectorCallbacks::Remove(Id id) {
    std::shared_ptr<const List> current = m_List.load();
    std::shared_ptr<const List> next;
    do {
        if (!current) return;
        auto list = std::make_shared<List>(*current);
        std::erase_if(*list, [id](const Item& item) { return item.id == id; });
        // Nothing matched, so an unknown or already removed id publishes no new list.
        if (list->size() == current->size()) return;
        next = std::move(list);
    } while (!m_List.compare_exchange_weak(current, next));
}

void NBDirectorCallbacks::Clear() { m_List.store(nullptr); }

void NBDirectorCallbacks::Run() const {
    // Holding the snapshot keeps the list alive while callbacks alter it; one removed during the
    // run is still called in that run.
    const std::shared_ptr<const List> snapshot = m_List.load();
    if (!snapshot) return;
    for (const Item& item : *snapshot) {
        if (item.callback) item.callback();
    }
}

std::size_t NBDirectorCallbacks::Count() const {
    const std::shared_ptr<const List> snapshot = m_List.load();
    return snapshot ? snapshot->size() : 0;
}

}  // namespace Nimbo
