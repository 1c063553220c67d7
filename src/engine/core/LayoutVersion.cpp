#include "engine/core/LayoutVersion.h"

#include <atomic>

namespace engine {
namespace {

// Relaxed: only the main thread lays out; other threads may only change flags.
std::atomic<std::uint64_t> g_LayoutVersion{1};

}  // namespace

std::uint64_t LayoutVersion::Current() { return g_LayoutVersion.load(std::memory_order_relaxed); }

void LayoutVersion::Changed() { g_LayoutVersion.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine
