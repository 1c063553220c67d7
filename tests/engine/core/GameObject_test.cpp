/*
 * Checks how game objects deliver messages, find components and one another, keep their placement
 * when reparented, and how references and instance ids behave once an object is destroyed. The
 * fixture gives each test its own runtime; the tests build small trees with GameObject::Create and
 * hold them by plain C++ reference. A destroy is carried out during the next Step, so the tests
 * step the engine before they look at references or ids. After that step a plain reference to the
 * destroyed object dangles, and only a Ref, a saved handle or an id may stand for it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/BareRuntime.h"

using engine::GameObject;
using engine::MessageValue;
using engine::Ref;
using engine::Vector3;

namespace {

class MessageReceiver : public engine::Component {
public:
    // Payloads of the accepted messages as text: an int becomes its digits, so 7 is kept as "7",
    // and every other kind of value becomes "none".
    std::vector<std::string> received;
    // The return value tells the sender whether this component took the message. Returning false
    // for other names is what lets SendMessage report that Pong found no receiver.
    bool ReceiveMessage(std::string_view message, const MessageValue& value) override {
        if (message != "Ping") return false;
        // The type is tested first because std::get throws when the variant holds another
        // alternative.
        received.push_back(std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : "none");
        return true;
    }
};

struct IMarker {
    // The virtual destructor makes the interface polymorphic, which run-time casts from it to the
    // whole object need.
    virtual ~IMarker() = default;
};
// With two bases, the IMarker part normally has a different address from the Component part, so
// lookups by interface must adjust the pointer and not just reinterpret it.
class Marked : public engine::Component, public IMarker {};

class GameObjectTest : public ::testing::Test {
protected:
    testing_support::BareRuntime engine;
};

// Compares with an absolute tolerance because a turn by 90 degrees leaves small float residues
// where exact zeros are expected. A failure is reported at these lines, not at the caller's, and
// does not end the test.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(GameObjectTest, SendMessageReachesReceiversAndReportsAMissingOne) {
    GameObject& a = GameObject::Create("A");
    auto& receiver = a.AddComponent<MessageReceiver>();
    EXPECT_TRUE(a.SendMessage("Ping", 7));
    EXPECT_EQ(receiver.received, (std::vector<std::string>{"7"}));

    engine.Logs().Expect("SendMessage Pong has no receiver");
    EXPECT_FALSE(a.SendMessage("Pong"));
    // The third argument turns the report off, so two failed sends leave a single log line.
    EXPECT_FALSE(a.SendMessage("Pong", {}, false));
    EXPECT_EQ(engine.Logs().Count("has no receiver"), 1);

    a.SetActive(false);
    // The receiver does accept Ping, as shown above, so the false here can come only from the
    // inactive object.
    EXPECT_FALSE(a.SendMessage("Ping", 1, false)) << "inactive objects get no messages";
}

TEST_F(GameObjectTest, FindsComponentsByInterfaceInChildrenAndParentsWithOrWithoutInactive) {
    GameObject& root = GameObject::Create("Root");
    GameObject& mid = GameObject::Create("Mid", &root.GetTransform());
    GameObject& leaf = GameObject::Create("Leaf", &mid.GetTransform());
    leaf.AddComponent<Marked>();
    EXPECT_NE(root.GetComponentInChildren<IMarker>(), nullptr);
    // The leaf's own flag stays set, but it is now inactive through its parent, and that is enough
    // for the default search to skip it.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<IMarker>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<IMarker>(true), nullptr);
    root.AddComponent<Marked>();
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(), root.GetComponent<Marked>()) << "inactive leaf and mid are passed over";
    // Once inactive objects count, the leaf's own component wins over the root's, so the upward
    // search begins at the object it is called on.
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(true), leaf.GetComponent<Marked>());
}

TEST_F(GameObjectTest, FindByNamePathAndTagSeesOnlyActiveObjects) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.GetTransform());
    child.SetTag("Door");
    EXPECT_EQ(GameObject::Find("Child"), &child);
    EXPECT_EQ(GameObject::Find("Root/Child"), &child);
    // A path runs from parent to child; the same names in reverse order match nothing.
    EXPECT_EQ(GameObject::Find("Child/Root"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Door"), &child);
    child.SetActive(false);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Door"), nullptr);
    EXPECT_EQ(root.GetTransform().Find("Child"), &child.GetTransform()) << "transform lookups include inactive children";
}

TEST_F(GameObjectTest, ReparentingKeepsWorldOrLocalPlacement) {
    GameObject& parent = GameObject::Create("P");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("C");
    child.GetTransform().SetPosition({10, 2, 0});

    // Keeping the world placement means working out new local values. Local (1, 0, 0) is scaled by
    // 2 to (2, 0, 0), turned by 90 degrees about z to (0, 2, 0) and moved by the parent's position
    // to (10, 2, 0), where the child already was.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(child.GetTransform().GetPosition(), {10, 2, 0});
    ExpectNear(child.GetTransform().GetLocalPosition(), {1, 0, 0});
    ExpectNear(child.GetTransform().GetLossyScale(), {1, 1, 1});

    // With false the local values stay as they are. Without a parent they are the world values, so
    // the child jumps from (10, 2, 0) to (1, 0, 0).
    child.GetTransform().SetParent(nullptr, false);
    ExpectNear(child.GetTransform().GetPosition(), {1, 0, 0});
    ExpectNear(parent.GetTransform().TransformPoint({1, 0, 0}), {10, 2, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    EXPECT_NEAR(parent.GetTransform().GetEulerAngles().z, 90, 1e-3f);
}

TEST_F(GameObjectTest, SiblingIndexOrdersChildren) {
    GameObject& parent = GameObject::Create("P");
    GameObject& a = GameObject::Create("A", &parent.GetTransform());
    GameObject& b = GameObject::Create("B", &parent.GetTransform());
    GameObject& c = GameObject::Create("C", &parent.GetTransform());
    c.GetTransform().SetAsFirstSibling();
    // An index past the end is clamped to the last place. The order goes from A, B, C to C, A, B
    // after the call above, and then to C, B, A.
    a.GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(parent.GetTransform().GetChild(0), &c.GetTransform());
    EXPECT_EQ(parent.GetTransform().GetChild(1), &b.GetTransform());
    EXPECT_EQ(parent.GetTransform().GetChild(2), &a.GetTransform());
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
}

TEST_F(GameObjectTest, RefsToObjectsComponentsAndInterfacesEmptyAfterDestroy) {
    GameObject& a = GameObject::Create("A");
    auto& marked = a.AddComponent<Marked>();
    Ref<GameObject> object(&a);
    Ref<Marked> component(&marked);
    Ref<IMarker> viaInterface(static_cast<IMarker*>(&marked));
    Ref<engine::Transform> transform(&a.GetTransform());
    // The comparison converts &marked to IMarker*, so both sides point at the interface part.
    EXPECT_EQ(viaInterface.Get(), &marked);
    // Destroying a component leaves its object alive; destroying the object later takes its
    // transform along.
    engine::Object::Destroy(&marked);
    engine.Step();
    EXPECT_FALSE(component);
    EXPECT_FALSE(viaInterface);
    EXPECT_TRUE(object);
    engine::Object::Destroy(&a);
    engine.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
}

TEST_F(GameObjectTest, ARefStaysEmptyWhenItsFreedSlotIsReused) {
    GameObject& old = GameObject::Create("Old");
    auto& oldComponent = old.AddComponent<Marked>();
    const Ref<GameObject> oldObject(&old);
    const Ref<Marked> oldMarked(&oldComponent);
    const Ref<IMarker> oldInterface(static_cast<IMarker*>(&oldComponent));
    // Copied before the destroy, so that its index can be matched against those of new objects.
    const engine::ObjectHandle freed = oldObject.GetHandle();
    engine::Object::Destroy(&old);
    engine.Step();

    // Freed slots are taken again: make objects until one lands in the old object's slot.
    GameObject* tenant = nullptr;
    for (int i = 0; i < 8 && !tenant; ++i) {
        GameObject& made = GameObject::Create("New");
        // The new objects carry the same component type, so the old component references are also
        // tried against fresh components of their own type.
        made.AddComponent<Marked>();
        if (made.GetHandle().index == freed.index) tenant = &made;
    }
    ASSERT_NE(tenant, nullptr) << "the freed slot was not reused, so this test shows nothing";
    // The index is the same but the handles differ, so a handle holds more than the index, and
    // that is how a stale reference is told from a new one.
    EXPECT_NE(tenant->GetHandle(), freed);
    EXPECT_EQ(oldObject.Get(), nullptr);
    EXPECT_EQ(oldMarked.Get(), nullptr);
    EXPECT_EQ(oldInterface.Get(), nullptr);
    EXPECT_EQ(Ref<GameObject>(tenant).Get(), tenant);
}

TEST_F(GameObjectTest, InstanceIdsAreUniqueAndResolveWhileAlive) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    const int id = a.GetInstanceID();
    EXPECT_NE(id, b.GetInstanceID());
    EXPECT_EQ(engine::Object::FindByInstanceID(id), &a);
    engine::Object::Destroy(&a);
    engine.Step();
    EXPECT_EQ(engine::Object::FindByInstanceID(id), nullptr);
    // A is already gone here, so being unique among living objects would not be enough.
    EXPECT_NE(GameObject::Create("C").GetInstanceID(), id) << "ids are never reused";
}
