#pragma once

namespace Nimbo {

// Base of launch classes: the director creates the one its configuration names and calls
// StartUp once, at the end of its start-up. The object is not kept afterwards.
class NBLaunchApp {
public:
    virtual ~NBLaunchApp() = default;
    virtual void StartUp() = 0;
};

}  // namespace Nimbo
