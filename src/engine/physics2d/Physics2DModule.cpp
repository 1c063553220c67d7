/*
 * Turns the enabled 2D colliders into enter and exit calls, once per physics step. An update
 * snapshots the colliders, sweeps them for overlapping pairs and merges those, sorted by key, with
 * the contacts kept from the update before. The differences are queued as events and sent only
 * once the contact list is final. EndContactsOf works outside that cycle, straight on the contact
 * list, and may run from inside a handler, so the sending code must not hold on to a contact
 * across a call.
 */
#include "engine/physics2d/Physics2DModule.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ColliderGeometry.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
namespace {
Physics2DModule* g_CurrentPhysics = nullptr;
}  // namespace

Physics2DModule::Physics2DModule(Runtime& runtime) : m_Runtime(runtime) {
    assert(!g_CurrentPhysics && "only one Physics2DModule may exist at a time");
    g_CurrentPhysics = this;
    // The destructor unregisters through the same reference, so the runtime must outlive the
    // module.
    m_Runtime.SetFrameStep(FrameStage::Physics, this);
}

Physics2DModule::~Physics2DModule() {
    m_Runtime.SetFrameStep(FrameStage::Physics, nullptr);
    g_CurrentPhysics = nullptr;
}

Physics2DModule* Physics2DModule::Current() { return g_CurrentPhysics; }

// Gives a pair one key whichever way round it is passed: (7, 3) and (3, 7) both become
// 0x0000000300000007. The casts through 32 bits keep a negative id from sign-extending over the
// other half.
std::uint64_t Physics2DModule::KeyOf(int idA, int idB) {
    if (idA > idB) std::swap(idA, idB);
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(idA)) << 32) | static_cast<std::uint32_t>(idB);
}

void Physics2DModule::UpdateTriggers() {
    assert(!m_Updating && "trigger updates do not nest");
    m_Updating = true;
    GatherEntries();
    FindOverlaps();
    MergeContacts();
    // Cleared before dispatch, so the flag covers only the phases that send no events.
    m_Updating = false;
    DispatchEvents();
}

void Physics2DModule::GatherEntries() {
    m_Entries.clear();
    for (Collider2D* collider : Physics2D::GetEnabledColliders()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const ColliderGeometry& geometry = collider->GetWorldGeometry();
        // An empty geometry has meaningless bounds. Leaving it out also means that a collider
        // whose shape collapses loses its contacts in the merge, with the usual exits.
        if (geometry.IsEmpty()) continue;
        const b2AABB& box = geometry.GetAABB();
        m_Entries.push_back({collider, &geometry, &collider->GetGameObject(), box.lowerBound.x, box.lowerBound.y,
                             box.upperBound.x, box.upperBound.y, collider->GetInstanceID(), collider->IsTrigger()});
    }
}

void Physics2DModule::FindOverlaps() {
    // Sweep along x over the bounds, sorted by their left edge; only pairs whose bounds meet
    // reach the shape test. NOTE: nothing here calls out, so the placed geometries stay valid.
    std::sort(m_Entries.begin(), m_Entries.end(), [](const Entry& a, const Entry& b) {
        // The id breaks ties, so equal left edges still sort the same way each time.
        return a.minX < b.minX || (a.minX == b.minX && a.id < b.id);
    });
    m_Found.clear();
    m_ShapeTests = 0;
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& a = m_Entries[i];
        // Later entries start no further left, so the first one past a's right edge ends the
        // search. With a spanning 0 to 2 and others starting at 1, 2 and 3, the first two are
        // candidates and the third stops the loop.
        for (std::size_t j = i + 1; j < count && m_Entries[j].minX <= a.maxX; ++j) {
            const Entry& b = m_Entries[j];
            if (!(a.trigger || b.trigger) || a.object == b.object) continue;
            if (b.minY > a.maxY || a.minY > b.maxY) continue;
            ++m_ShapeTests;
            if (!a.geometry->Overlaps(*b.geometry)) continue;
            // The lower id goes first, as in KeyOf, so a and b mean the same colliders in every
            // update and the told flags stay with the right side.
            if (a.id < b.id) m_Found.push_back({KeyOf(a.id, b.id), a.collider, b.collider});
            else m_Found.push_back({KeyOf(a.id, b.id), b.collider, a.collider});
        }
    }
    // The sweep finds pairs in x order, but the merge needs them in key order.
    std::sort(m_Found.begin(), m_Found.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
}

// Contacts with keys 2, 5, 9 against found pairs 5, 7 give exits for 2 and 9, an enter for 7, and
// a new list of 5 and 7, still sorted.
void Physics2DModule::MergeContacts() {
    // Both lists are sorted by key, so one pass finds the contacts that end, stay and begin.
    m_Next.clear();
    m_Exits.clear();
    m_Enters.clear();
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < m_Contacts.size() || now < m_Found.size()) {
        if (now == m_Found.size() || (old < m_Contacts.size() && m_Contacts[old].key < m_Found[now].key)) {
            const Contact& ended = m_Contacts[old++];
            // A contact neither side was told about ends silently, so no handler gets an exit
            // without its enter.
            if (ended.toldA || ended.toldB) m_Exits.push_back({ended.key, ended.a, ended.b, ended.toldA, ended.toldB});
        } else if (old == m_Contacts.size() || m_Found[now].key < m_Contacts[old].key) {
            const Found& begun = m_Found[now++];
            const Ref<Collider2D> a(begun.a);
            const Ref<Collider2D> b(begun.b);
            m_Next.push_back({begun.key, a, b, false, false});
            m_Enters.push_back({begun.key, a, b, true, true});
        } else {
            // Keeps the old record rather than the found pair, because its told flags decide who
            // hears the exit later.
            m_Next.push_back(m_Contacts[old++]);
            ++now;
        }
    }
    // Swapping hands the old storage to m_Next for reuse by the next merge.
    m_Contacts.swap(m_Next);
}

// The binary search relies on key order, which the merge produces and the erase in EndContactsOf
// preserves.
const Physics2DModule::Contact* Physics2DModule::FindContact(std::uint64_t key) const {
    auto it = std::lower_bound(m_Contacts.begin(), m_Contacts.end(), key,
                               [](const Contact& c, std::uint64_t k) { return c.key < k; });
    return it != m_Contacts.end() && it->key == key ? &*it : nullptr;
}

Physics2DModule::Contact* Physics2DModule::FindContact(std::uint64_t key) {
    return const_cast<Contact*>(std::as_const(*this).FindContact(key));
}

void Physics2DModule::DispatchEvents() {
    // NOTE: callbacks may end contacts (EndContactsOf) but never add events, so the lists
    // are walked by index and cleared at the end.
    for (std::size_t i = 0; i < m_Exits.size(); ++i) {
        // The merge has already dropped this contact from the list, so an EndContactsOf call made
        // by a handler cannot send the same exit again.
        const Event event = m_Exits[i];
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!a || !b) continue;
        if (event.tellA) Tell(*a, *b, false);
        if (event.tellB) Tell(*b, *a, false);
    }
    for (std::size_t i = 0; i < m_Enters.size(); ++i) SendEnter(m_Enters[i]);
    m_Exits.clear();
    m_Enters.clear();
}

void Physics2DModule::SendEnter(const Event& event) {
    // The contact is looked up before each side: a handler of the first side may end it,
    // and then the second side hears neither the enter nor the exit.
    Contact* contact = FindContact(event.key);
    Collider2D* a = event.a.Get();
    Collider2D* b = event.b.Get();
    if (!contact || !a || !b) return;
    // Set before the call: if a's handler disables its collider, EndContactsOf then sends a the
    // matching exit, while b, not yet told, hears nothing.
    contact->toldA = true;
    Tell(*a, *b, true);
    contact = FindContact(event.key);
    a = event.a.Get();
    if (!contact || !a) return;
    contact->toldB = true;
    Tell(*b, *a, true);
}

void Physics2DModule::EndContactsOf(Collider2D& collider) {
    const ObjectHandle handle = collider.GetHandle();
    // Searched again after every exit: the handlers may end further contacts meanwhile.
    for (;;) {
        auto it = std::find_if(m_Contacts.begin(), m_Contacts.end(), [handle](const Contact& c) {
            return c.a.GetHandle() == handle || c.b.GetHandle() == handle;
        });
        if (it == m_Contacts.end()) return;
        // Copied and erased before any handler runs, so a nested call cannot find this contact and
        // repeat its exits, and each pass shortens the list.
        const Contact ended = *it;
        m_Contacts.erase(it);
        Collider2D* a = ended.a.Get();
        Collider2D* b = ended.b.Get();
        if (!a || !b) continue;
        if (ended.toldA) Tell(*a, *b, false);
        if (ended.toldB) Tell(*b, *a, false);
    }
}

// The order of the arguments does not matter. The list changes before events go out, so a pair
// already counts as touching in its enter handlers and no longer does in its exit handlers.
bool Physics2DModule::AreTouching(const Collider2D& a, const Collider2D& b) const {
    return FindContact(KeyOf(a.GetInstanceID(), b.GetInstanceID())) != nullptr;
}

void Physics2DModule::Tell(Collider2D& self, Collider2D& other, bool enter) {
    GameObject& object = self.GetGameObject();
    const auto& components = object.GetAllComponents();
    // Index loop: a handler may add components to its object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Checked again before each component, since a handler may deactivate or destroy the
        // object; the remaining handlers then hear nothing.
        if (!object.IsActiveInHierarchy() || object.IsDestroying()) return;
        Component* component = components[i].get();
        if (component->IsDestroying()) continue;
        auto* handler = FastCast<ITriggerHandler2D*>(component);
        if (!handler) continue;
        if (enter) handler->OnTriggerEnter2D(other);
        else handler->OnTriggerExit2D(other);
    }
}

}  // namespace engine
