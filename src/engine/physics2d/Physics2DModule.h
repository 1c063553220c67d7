#pragma once
#include <cstdint>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/FrameStage.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class ColliderGeometry;
class GameObject;
class Runtime;

// Trigger notifications between 2D colliders, updated once a frame in the physics step.
// Every pair of enabled colliders on different objects of which at least one is a trigger
// is a contact while their shapes overlap: the ITriggerHandler2D components of both
// objects hear OnTriggerEnter2D when it begins and OnTriggerExit2D when it ends, each with
// the other object's collider. A contact also ends when one of its colliders is disabled,
// its object deactivated or destroyed: then the exit is sent at once (from the collider's
// OnDisable); for a collider marked for destruction, in the next update or when it is
// freed at the end of the frame, whichever comes first.
//
// Handlers are told as messages are: on objects active in the hierarchy and not being
// destroyed, enabled or not. In an update, exits are sent before enters, each in the order
// of the pair's instance ids. Handlers may disable, deactivate or destroy colliders in
// their callbacks; a contact whose collider leaves before its enter was sent is dropped
// without either call.
//
// It does not keep colliders apart, report stays, or filter pairs by layer.
// NOTE: at most one module exists at a time; colliders reach it through Current().
class Physics2DModule final : public EngineModule, public IFrameStep {
public:
    explicit Physics2DModule(Runtime& runtime);
    ~Physics2DModule() override;
    Physics2DModule(const Physics2DModule&) = delete;
    Physics2DModule& operator=(const Physics2DModule&) = delete;

    static Physics2DModule* Current();

    void RunFrameStep() override { UpdateTriggers(); }
    // Finds the overlapping pairs and sends the enters and exits since the last update.
    void UpdateTriggers();
    // Ends every contact of a collider that is leaving, sending their exits now.
    void EndContactsOf(Collider2D& collider);

    // Whether the two colliders are in contact as of the last update.
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    int GetContactCount() const { return static_cast<int>(m_Contacts.size()); }
    // Colliders in the last update, and the pairs whose shapes it tested after the bounds check.
    int GetColliderCount() const { return static_cast<int>(m_Entries.size()); }
    int GetShapeTestCount() const { return m_ShapeTests; }

private:
    struct Entry {
        Collider2D* collider;
        const ColliderGeometry* geometry;  // placed for this update
        const GameObject* object;
        float minX, minY, maxX, maxY;
        int id;
        bool trigger;
    };
    struct Found {
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
    };
    struct Contact {
        std::uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool toldA;  // a's object heard the enter
        bool toldB;
    };
    struct Event {
        std::uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool tellA;  // for an exit: whether each side heard the enter
        bool tellB;
    };

    static std::uint64_t KeyOf(int idA, int idB);
    void GatherEntries();
    void FindOverlaps();
    void MergeContacts();
    void DispatchEvents();
    Contact* FindContact(std::uint64_t key);
    const Contact* FindContact(std::uint64_t key) const;
    void SendEnter(const Event& event);
    static void Tell(Collider2D& self, Collider2D& other, bool enter);

    Runtime& m_Runtime;
    std::vector<Entry> m_Entries;
    std::vector<Found> m_Found;
    std::vector<Contact> m_Contacts;  // sorted by key
    std::vector<Contact> m_Next;
    std::vector<Event> m_Exits;
    std::vector<Event> m_Enters;
    int m_ShapeTests = 0;
    bool m_Updating = false;
};

}  // namespace engine
