#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Records every lifecycle call into a shared journal.
struct Probe : Component {
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  int updates = 0;
  void Note(const std::string& what) { if (journal) journal->push_back(tag + ":" + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

Probe& AddProbe(GameObject& obj, std::vector<std::string>& journal, const std::string& tag) {
  BuildScope scope;  // so Awake already reports to the journal
  auto& p = obj.AddComponent<Probe>();
  p.journal = &journal;
  p.tag = tag;
  return p;
}

}  // namespace

// The journal outlives the engine, whose teardown still reports OnDisable and OnDestroy.
struct Journal {
  std::vector<std::string> journal;
};

class LifecycleTest : public Journal, public EngineTest {
 protected:
  Scene& scene = LoadScene("Test/Main", [](Scene&) {});
};

TEST_F(LifecycleTest, BuildScopeWakesAfterFieldsAreSetThenStartsBeforeFirstUpdate) {
  Probe* probe = nullptr;
  {
    BuildScope scope;
    GameObject& obj = scene.CreateObject("A");
    probe = &obj.AddComponent<Probe>();
    probe->journal = &journal;  // set after AddComponent: Awake must still see it
    probe->tag = "a";
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  Frames(2);
  EXPECT_EQ(journal.back(), "a:Start");
  EXPECT_EQ(probe->updates, 2);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("Child", &parent.transform());
  Probe& p = AddProbe(child, journal, "c");
  Frames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(p.updates, 0);
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  Frames(1);
  EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, DeactivationDisablesAndStopsRoutinesButKeepsTheObject) {
  GameObject& obj = scene.CreateObject("A");
  Probe& p = AddProbe(obj, journal, "a");
  int ticks = 0;
  p.StartCoroutine([](int& n) -> Routine {
    for (;;) { ++n; co_await WaitFrames(1); }
  }(ticks));
  Frames(2);
  const int before = ticks;
  obj.SetActive(false);
  EXPECT_EQ(journal.back(), "a:OnDisable");
  EXPECT_EQ(p.RunningCoroutines(), 0);
  Frames(3);
  EXPECT_EQ(ticks, before);
  obj.SetActive(true);
  EXPECT_EQ(journal.back(), "a:OnEnable");  // Awake is not repeated
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:Awake"), 1);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdate) {
  GameObject& obj = scene.CreateObject("A");
  Probe& p = AddProbe(obj, journal, "a");
  p.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(p.updates, 0);
  EXPECT_EQ(journal.back(), "a:OnDisable");
  p.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndRefsReadNoneAfter) {
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& child = scene.CreateObject("Child", &parent.transform());
  AddProbe(parent, journal, "p");
  Probe& cp = AddProbe(child, journal, "c");
  Ref<GameObject> parentRef = parent;
  Ref<Probe> childRef = cp;

  Object::Destroy(&parent);
  EXPECT_TRUE(parentRef);  // still here until the frame ends
  Frames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:OnDisable"), 1);
  EXPECT_TRUE(scene.rootObjects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  GameObject& obj = scene.CreateObject("A");
  Ref<GameObject> ref = obj;
  Object::Destroy(&obj, 0.5f);
  Seconds(0.4f);
  EXPECT_TRUE(ref);
  Seconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject& obj = scene.CreateObject("A");
  Probe& p = AddProbe(obj, journal, "a");
  Ref<Probe> ref = p;
  Object::Destroy(&p);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(obj.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(journal.back(), "a:OnDestroy");
}

TEST_F(LifecycleTest, InvokeAndInvokeRepeatingByNameInScaledTime) {
  GameObject& obj = scene.CreateObject("A");
  Probe& p = AddProbe(obj, journal, "a");
  int once = 0, repeated = 0;
  p.Invoke("Once", [&] { ++once; }, 0.5f);
  p.InvokeRepeating("Tick", [&] { ++repeated; }, 0.0f, 1.0f);
  EXPECT_TRUE(p.IsInvoking("Tick"));
  Seconds(2.5f);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 3);  // at 0, 1 and 2 s
  p.CancelInvoke("Tick");
  EXPECT_FALSE(p.IsInvoking("Tick"));
  Seconds(2);
  EXPECT_EQ(repeated, 3);

  Time::SetTimeScale(0);
  p.Invoke("Frozen", [&] { ++once; }, 0.1f);
  Seconds(1);
  EXPECT_EQ(once, 1);  // scaled time stands still
  Time::SetTimeScale(1);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionByDefault) {
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B");
  a.transform().anchoredPosition = {100, 50};
  b.transform().anchoredPosition = {-30, 20};
  b.transform().localEulerAngles.z = 90;
  const Vector3 before = a.transform().position();
  a.transform().SetParent(&b.transform());
  EXPECT_NEAR(a.transform().position().x, before.x, 1e-3);
  EXPECT_NEAR(a.transform().position().y, before.y, 1e-3);
  EXPECT_NEAR(a.transform().worldRotationZ(), 0, 1e-3);
  EXPECT_EQ(b.transform().childCount(), 1);
  EXPECT_EQ(scene.rootObjects().size(), 1u);

  a.transform().SetParent(nullptr, false);
  EXPECT_EQ(scene.rootObjects().size(), 2u);
}

TEST_F(LifecycleTest, AnchoredLayoutFollowsTheParentRectangle) {
  GameObject& panel = scene.CreateObject("Panel");
  panel.transform().sizeDelta = {400, 200};
  GameObject& corner = scene.CreateObject("Corner", &panel.transform());
  RectTransform& t = corner.transform();
  t.anchorMin = t.anchorMax = {1, 1};  // top right
  t.pivot = {1, 1};
  t.sizeDelta = {50, 20};
  EXPECT_EQ(t.localPosition(), Vector3(200, 100, 0));
  panel.transform().sizeDelta = {600, 200};
  EXPECT_EQ(t.localPosition(), Vector3(300, 100, 0));

  GameObject& fill = scene.CreateObject("Fill", &panel.transform());
  fill.transform().StretchToParent();
  fill.transform().SetOffsetMin({10, 10});
  fill.transform().SetOffsetMax({-10, -10});
  EXPECT_EQ(fill.transform().rect().size(), Vector2(580, 180));
}

// The frame loop keeps its list of components between frames; every change to the tree
// reaches it: moving under an inactive parent and back, a new component, a new first
// sibling, and a routine started on a later component while the routines run.
TEST_F(LifecycleTest, TreeChangesReachTheFrameLoopOnTheFrameAfter) {
  GameObject& shelf = scene.CreateObject("Shelf");
  GameObject& box = scene.CreateObject("Box");
  GameObject& item = scene.CreateObject("Item", &box.transform());
  Probe& p = AddProbe(item, journal, "item");
  Frames(2);
  EXPECT_EQ(p.updates, 2);

  shelf.SetActive(false);
  item.transform().SetParent(&shelf.transform());
  EXPECT_FALSE(item.activeInHierarchy());
  EXPECT_EQ(journal.back(), "item:OnDisable");
  Frames(2);
  EXPECT_EQ(p.updates, 2);
  item.transform().SetParent(&box.transform());
  EXPECT_TRUE(item.activeInHierarchy());
  EXPECT_EQ(journal.back(), "item:OnEnable");
  Frames(1);
  EXPECT_EQ(p.updates, 3);

  Probe& q = AddProbe(box, journal, "box");
  GameObject& first = scene.CreateObject("First", &box.transform());
  first.transform().SetAsFirstSibling();
  Probe& r = AddProbe(first, journal, "first");
  Frames(1);
  EXPECT_EQ(q.updates, 1);
  EXPECT_EQ(r.updates, 1);
  EXPECT_EQ(p.updates, 4);

  // A routine of `box` starts one on `item`, later in the tree: it runs on in the same pass.
  std::vector<std::string> order;
  q.StartCoroutine([](Probe& later, std::vector<std::string>& order) -> Routine {
    co_await WaitFrames(1);
    order.push_back("box");
    later.StartCoroutine([](std::vector<std::string>& order) -> Routine {
      order.push_back("item starts");
      co_await WaitFrames(1);
      order.push_back("item");
    }(order));
  }(p, order));
  Frames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"box", "item starts", "item"}));
}

namespace {
// Notes each of its per-frame calls in one shared order.
struct OrderProbe : Component {
  std::vector<std::string>* calls = nullptr;
  void FixedUpdate() override { calls->push_back(name + ":fixed"); }
  void Update() override { calls->push_back(name + ":update"); }
  void LateUpdate() override { calls->push_back(name + ":late"); }
};
}  // namespace

// Activity reaches a whole subtree, moved or switched at any depth; a component that starts
// later than the others, with no change to the tree, takes its place in the frame's order.
TEST_F(LifecycleTest, ActivityAndStartsKeepTheFrameOrder) {
  GameObject& root = scene.CreateObject("Root");
  GameObject& mid = scene.CreateObject("Mid", &root.transform());
  GameObject& leaf = scene.CreateObject("Leaf", &mid.transform());
  GameObject& other = scene.CreateObject("Other");
  root.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  mid.transform().SetParent(&other.transform());
  EXPECT_TRUE(leaf.activeInHierarchy());
  other.SetActive(false);
  GameObject& born = scene.CreateObject("Born", &leaf.transform());
  EXPECT_FALSE(born.activeInHierarchy());
  mid.SetActive(false);
  other.SetActive(true);
  EXPECT_FALSE(born.activeInHierarchy());
  mid.SetActive(true);
  EXPECT_TRUE(born.activeInHierarchy());

  std::vector<std::string> calls;
  auto add = [&](GameObject& obj, bool enabled) -> OrderProbe& {
    BuildScope scope;
    auto& p = obj.AddComponent<OrderProbe>();
    p.calls = &calls;
    p.SetEnabled(enabled);
    return p;
  };
  OrderProbe& first = add(mid, false);
  add(born, true);
  const float step = Time::fixedDeltaTime;  // one fixed step a frame
  Frames(1, step);  // only a started component gets FixedUpdate
  EXPECT_EQ(calls, (std::vector<std::string>{"Born:update", "Born:late"}));
  calls.clear();
  first.SetEnabled(true);
  Frames(1, step);
  EXPECT_EQ(calls, (std::vector<std::string>{"Born:fixed", "Mid:update", "Born:update", "Mid:late", "Born:late"}));
  calls.clear();
  Frames(1, step);
  EXPECT_EQ(calls, (std::vector<std::string>{"Mid:fixed", "Born:fixed", "Mid:update", "Born:update", "Mid:late", "Born:late"}));
}

// The frame's order is the tree's: the persistent scene first, then scenes in load order,
// each object's components before its children, children in sibling order; moving an
// object among its siblings or to another parent moves its calls with it.
TEST_F(LifecycleTest, CallsFollowTheTreeAcrossScenesAndMoves) {
  std::vector<std::string> calls;
  auto probe = [&](GameObject& obj) {
    BuildScope scope;
    obj.AddComponent<OrderProbe>().calls = &calls;
  };
  GameObject& a = scene.CreateObject("A");
  GameObject& a1 = scene.CreateObject("A1", &a.transform());
  GameObject& a2 = scene.CreateObject("A2", &a.transform());
  GameObject& a11 = scene.CreateObject("A11", &a1.transform());
  GameObject& b = scene.CreateObject("B");
  Scene& extra = LoadScene("Test/Extra", [](Scene&) {}, LoadSceneMode::Additive);
  GameObject& e = extra.CreateObject("E");
  GameObject& kept = scene.CreateObject("Kept");
  Object::DontDestroyOnLoad(&kept);
  for (GameObject* g : {&e, &b, &a11, &a2, &a1, &a, &kept}) probe(*g);
  auto updates = [&] {
    calls.clear();
    Frames(1);
    std::vector<std::string> names;
    for (const std::string& c : calls)
      if (c.ends_with(":update")) names.push_back(c.substr(0, c.size() - 7));
    return names;
  };
  updates();  // the Start frame
  EXPECT_EQ(updates(), (std::vector<std::string>{"Kept", "A", "A1", "A11", "A2", "B", "E"}));
  a2.transform().SetAsFirstSibling();
  EXPECT_EQ(updates(), (std::vector<std::string>{"Kept", "A", "A2", "A1", "A11", "B", "E"}));
  a11.transform().SetParent(&b.transform());
  b.transform().SetAsFirstSibling();
  EXPECT_EQ(updates(), (std::vector<std::string>{"Kept", "B", "A11", "A", "A2", "A1", "E"}));
  // Moving an object without components of its own carries those below it, here into the
  // later scene; moving the whole of A does too.
  GameObject& holder = scene.CreateObject("Holder", &a.transform());
  a2.transform().SetParent(&holder.transform());
  EXPECT_EQ(updates(), (std::vector<std::string>{"Kept", "B", "A11", "A", "A1", "A2", "E"}));
  holder.transform().SetParent(&e.transform());
  EXPECT_EQ(updates(), (std::vector<std::string>{"Kept", "B", "A11", "A", "A1", "E", "A2"}));
  a.transform().SetParent(&e.transform());
  EXPECT_EQ(updates(), (std::vector<std::string>{"Kept", "B", "A11", "E", "A2", "A", "A1"}));
}
