#pragma once

namespace engine {

// Base of every type the content loader can create and fill by field name: engine
// objects, and plain data such as state actions that need no instance id.
class Reflected {
public:
    Reflected() = default;
    Reflected(const Reflected&) = default;
    Reflected& operator=(const Reflected&) = default;
    virtual ~Reflected() = default;
};

}  // namespace engine
