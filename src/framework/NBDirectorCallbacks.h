#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Nimbo {

// A list of callbacks that may be added to and removed from on any thread: every change
// builds a new list and installs it with an atomic compare-and-swap of the whole list, so
// a run sees one consistent list without locking. Running is for the main thread.
class NBDirectorCallbacks {
public:
    using Callback = std::function<void()>;
    using Id = std::uint64_t;

    // Returns the id that removes the callback.
    Id Add(Callback callback);
    void Remove(Id id);
    void Clear();
    // Runs the callbacks present when the run starts; changes made by them apply next time.
    void Run() const;
    std::size_t Count() const;

private:
    struct Item {
        Id id;
        Callback callback;
    };
    using List = std::vector<Item>;

    std::atomic<std::shared_ptr<const List>> m_List{nullptr};
    std::atomic<Id> m_NextId{0};
};

}  // namespace Nimbo
