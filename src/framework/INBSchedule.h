#pragma once
#include <vector>

#include "framework/NBLoopHandler.h"

namespace Nimbo {

// Declared for owners of schedules that want to list and drop their own registrations.
class INBSchedule {
public:
    virtual ~INBSchedule() = default;
    virtual std::vector<NBLoopHandler> GetScheduleList() = 0;
    virtual void RemoveAllSchedule() = 0;
};

}  // namespace Nimbo
