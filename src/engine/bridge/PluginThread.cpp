#include "engine/bridge/PluginThread.h"

namespace engine {

PluginThread::~PluginThread() {
    if (!m_Thread.joinable()) return;
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void PluginThread::Run(std::vector<Call>& calls) {
    if (calls.empty()) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page's module has one thread: the batch runs on it, in the same order and at the
    // same point of the frame.
    for (Call& call : calls) call();
    calls.clear();
    return;
#endif
    if (!m_Thread.joinable()) m_Thread = std::thread([this] { Loop(); });
    std::unique_lock lock(m_Mutex);
    m_Batch = &calls;
    m_Changed.notify_all();
    m_Changed.wait(lock, [this] { return m_Batch == nullptr; });
    calls.clear();
}

void PluginThread::Loop() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [this] { return m_Stop || m_Batch != nullptr; });
        if (m_Stop) return;
        std::vector<Call>& batch = *m_Batch;
        // The calls run without the lock. The list stays alive meanwhile, because Run is still
        // waiting for m_Batch to become null.
        lock.unlock();
        for (Call& call : batch) call();
        lock.lock();
        m_Batch = nullptr;
        m_Changed.notify_all();
    }
}

}  // namespace engine
