#pragma once
#include <cstddef>

namespace bench_support {

// Counts calls of the global operator new in this program (the counter replaces it).
std::size_t AllocationCount();

// Allocations made while the scope lived.
class AllocationScope {
public:
    AllocationScope() : m_Start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - m_Start; }

private:
    std::size_t m_Start;
};

}  // namespace bench_support
