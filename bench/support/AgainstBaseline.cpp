/*
 * Turns the times summed over a benchmark's loop into per-unit counters and a ratio when the
 * object is destroyed, which has to be after the loop, when the iteration count is final.
 */
#include "support/AgainstBaseline.h"

#include <utility>

namespace bench_support {

AgainstBaseline::AgainstBaseline(benchmark::State& state, std::string unit, double unitsPerIteration)
    : m_State(state), m_Unit(std::move(unit)), m_UnitsPerIteration(unitsPerIteration) {}

AgainstBaseline::~AgainstBaseline() {
    const double units = m_UnitsPerIteration * static_cast<double>(m_State.iterations());
    // Without units or baseline time the divisions below would be meaningless.
    if (units <= 0 || m_Baseline.count() <= 0) return;
    const double step = std::chrono::duration<double, std::nano>(m_Step).count();
    const double baseline = std::chrono::duration<double, std::nano>(m_Baseline).count();
    m_State.counters["ns_per_" + m_Unit] = step / units;
    m_State.counters["baseline_ns_per_" + m_Unit] = baseline / units;
    m_State.counters["ratio"] = step / baseline;
}

}  // namespace bench_support
