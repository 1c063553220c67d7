/*
 * Holds the pointer to the current bridge and the queue that carries messages from any thread to
 * scene objects on the main thread. SendMessage only queues; DeliverMessages looks up each target
 * by name at delivery, so an object may appear or vanish in between.
 */
#include "engine/bridge/JavaBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
JavaBridge* g_CurrentBridge = nullptr;
}  // namespace

JavaBridge::~JavaBridge() {
    // Destroying a bridge that has already been replaced leaves its successor installed.
    if (g_CurrentBridge == this) g_CurrentBridge = nullptr;
}

JavaBridge* JavaBridge::Current() { return g_CurrentBridge; }

void JavaBridge::SetCurrent(JavaBridge* bridge) { g_CurrentBridge = bridge; }

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

std::size_t JavaBridge::GetPendingMessageCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Queue.size();
}

void JavaBridge::DeliverMessages() {
    {
        std::lock_guard lock(m_Mutex);
        if (m_Queue.empty()) return;
        // The lock covers only the swap: a receiver may call SendMessage, which would deadlock if
        // the mutex were still held.
        m_Working.swap(m_Queue);
    }
    for (const Message& message : m_Working) {
        GameObject* target = GameObject::Find(message.objectName);
        if (!target) {
            Log::Error(Str("Java bridge: message ", message.method, "(\"", message.text, "\") for '", message.objectName,
                           "', but no active object has that name"));
            continue;
        }
        target->SendMessage(message.method, message.text);
    }
    // Must be empty before the next swap, or delivered messages would return to the queue.
    m_Working.clear();
}

}  // namespace engine
