#pragma once

namespace engine {

class Collider2D;

// Implemented by components that want to hear when a collider of their object starts or
// stops overlapping another collider, where at least one of the two is a trigger.
// `other` is the collider of the other object; it is valid for the call only.
struct ITriggerHandler2D {
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
    virtual void OnTriggerExit2D(Collider2D& other) = 0;
};

}  // namespace engine
