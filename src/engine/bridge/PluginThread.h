#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The thread a desktop stand-in calls back from, as a real plug-in calls its listeners
// from threads of its own. Run hands it a batch of calls and returns once all of them have
// run there, in order: the stand-ins deliver each frame's callbacks at one point of the
// next frame, so that a run is reproducible while the receiving code still sees them
// arrive on another thread.
// The thread starts with the first batch and stops when the object is destroyed. Where
// there are no threads (a web page's module), the batch runs on the caller's thread.
class PluginThread {
public:
    using Call = std::function<void()>;

    PluginThread() = default;
    ~PluginThread();
    PluginThread(const PluginThread&) = delete;
    PluginThread& operator=(const PluginThread&) = delete;

    // Runs `calls` on the thread and clears the list (its capacity stays). Main thread.
    void Run(std::vector<Call>& calls);
    // The thread's id; the default id before the first batch.
    std::thread::id GetId() const { return m_Thread.get_id(); }

private:
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<Call>* m_Batch = nullptr;  // guarded by m_Mutex; set while a batch waits or runs
    bool m_Stop = false;                   // guarded by m_Mutex
    std::thread m_Thread;
};

}  // namespace engine
