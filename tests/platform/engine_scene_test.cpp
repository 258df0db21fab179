/*
 * Drives scene loading, singletons, the child lists of the tree and event subscriptions through a
 * running engine. Loading or unloading a known scene is only requested by the SceneManager call
 * and takes effect at the end of a frame, so the tests step with Frames before they look at the
 * result. Build gives both registered scenes one Marker, whose static count tells how many scenes
 * were really torn down. The event test at the end makes its own harness instead of using the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
struct Marker : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

void Build(Scene& s) {
  GameObject& root = s.CreateObject("Root");
  root.AddComponent<Marker>();
}

struct Service : Singleton<Service> {
  int woke = 0;
  void OnSingletonAwake() override { ++woke; }
};
}  // namespace

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    // The count is static and outlives a test, so it is set back here before each one.
    Marker::destroyed = 0;
    SceneRegistry::Register("A/First", Build);
    SceneRegistry::Register("B/Second", Build);
  }
};

TEST_F(SceneTest, LoadsCompleteAtTheFrameEndAloneReplacesAdditiveStacks) {
  AsyncOperation op = SceneManager::LoadScene("A/First");
  EXPECT_FALSE(op.IsDone());
  EXPECT_FALSE(SceneManager::IsLoaded("A/First"));
  Frames(1);
  EXPECT_TRUE(op.IsDone());
  EXPECT_TRUE(SceneManager::IsLoaded("First"));  // by name too

  SceneManager::LoadScene("B/Second", LoadSceneMode::Additive);
  Frames(1);
  EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);
  EXPECT_EQ(Marker::destroyed, 0);

  // A/First is named again while an instance of it is loaded: the old one still goes and a new one
  // is built. One Marker in each earlier scene makes 2 destroyed, and the scene loaded later is
  // unloaded first.
  SceneManager::LoadScene("A/First", LoadSceneMode::Single);
  Frames(1);
  ASSERT_EQ(SceneManager::LoadedScenes().size(), 1u);
  EXPECT_EQ(Marker::destroyed, 2);  // both earlier scenes went, with their lifecycle
  EXPECT_EQ(scenesUnloaded(), (std::vector<std::string>{"B/Second", "A/First"}));
}

TEST_F(SceneTest, UnloadRemovesOnlyThatSceneAndUnknownPathsChangeNothing) {
  SceneManager::LoadScene("A/First");
  SceneManager::LoadScene("B/Second", LoadSceneMode::Additive);
  Frames(1);
  SceneManager::UnloadSceneAsync("B/Second");
  Frames(1);
  EXPECT_FALSE(SceneManager::IsLoaded("B/Second"));
  EXPECT_TRUE(SceneManager::IsLoaded("A/First"));

  // An unknown path fails in the call itself, without waiting for a frame. The frame after it
  // shows that the failure does not cost the scene already loaded.
  AsyncOperation bad = SceneManager::LoadScene("No/Such");
  EXPECT_TRUE(bad.Failed());
  EXPECT_TRUE(Logged("No/Such"));
  Frames(1);
  EXPECT_TRUE(SceneManager::IsLoaded("A/First"));
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesASingleLoad) {
  SceneManager::LoadScene("A/First");
  Frames(1);
  GameObject* root = SceneManager::GetSceneByPath("A/First")->FindByPath("Root");
  ASSERT_NE(root, nullptr);
  Ref<GameObject> kept = root;
  Object::DontDestroyOnLoad(root);
  SceneManager::LoadScene("B/Second");
  Frames(1);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->scene(), &SceneManager::PersistentScene());
}

TEST_F(SceneTest, SingletonKeepsTheFirstInstanceAndALaterOneDestroysItself) {
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->woke, 1);
  EXPECT_EQ(Service::Instance(), first);

  SceneRegistry::Register("C/WithService", [](Scene& s) { s.CreateObject("Extra").AddComponent<Service>(); });
  SceneManager::LoadScene("C/WithService");
  // The first frame ends with the load, the second leaves room for the extra instance's
  // destruction; its whole game object goes, not just the component.
  Frames(2);
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(SceneManager::GetSceneByPath("C/WithService")->FindByPath("Extra"), nullptr);
  EXPECT_EQ(first->gameObject().scene(), &SceneManager::PersistentScene());
}

TEST_F(SceneTest, SingletonAskedForInsideASceneBuildIsReadyAtOnce) {
  Service* seen = nullptr;
  // Instance() is called while the load is still building a scene, so the singleton has to be
  // created in the middle of it.
  SceneRegistry::Register("D/AsksForService", [&](Scene&) { seen = Service::Instance(); });
  SceneManager::LoadScene("D/AsksForService");
  Frames(1);
  EXPECT_NE(seen, nullptr);
}

// The list of switched-on children the frame's walks follow stays the switched-on children
// in sibling order through every change of the tree, and the draw walk never reaches a
// switched-off one.
TEST_F(SceneTest, SwitchedOnChildrenFollowEveryChangeOfTheTree) {
  GameObject* rows[6] = {};
  GameObject* other = nullptr;
  Scene& s = LoadScene("Rows", [&](Scene& sc) {
    GameObject& root = sc.CreateObject("List");
    root.AddComponent<Canvas>();
    for (int i = 0; i < 6; ++i) rows[i] = &sc.CreateObject("Row " + std::to_string(i), &root.transform());
    other = &sc.CreateObject("Other");
  });
  RectTransform& list = s.rootObjects().front()->transform();
  // Takes the last character of each name, so "Row 3" reads as 3 and the order can be compared as
  // a string.
  auto names = [&] {
    std::string out;
    for (RectTransform* t : list.activeChildren()) out += t->gameObject().name.back();
    return out;
  };
  auto expectMatchesTheTree = [&](const char* step, const std::string& expected) {
    SCOPED_TRACE(step);
    std::string fromTree;
    for (RectTransform* t : list.children())
      if (t->gameObject().activeSelf()) fromTree += t->gameObject().name.back();
    EXPECT_EQ(names(), fromTree);
    EXPECT_EQ(names(), expected);
  };
  expectMatchesTheTree("built", "012345");
  const std::uint64_t version = list.childrenVersion();
  rows[1]->SetActive(false);
  rows[4]->SetActive(false);
  rows[4]->SetActive(false);
  expectMatchesTheTree("two off", "0235");
  EXPECT_EQ(list.childrenVersion(), version);  // switching is not a change of the children
  rows[4]->SetActive(true);
  expectMatchesTheTree("one back", "02345");
  rows[5]->transform().SetSiblingIndex(0);
  expectMatchesTheTree("last moved first", "50234");
  EXPECT_NE(list.childrenVersion(), version);
  // Row 1 is off when it leaves and on when it returns, so it joins the list only now, at the end:
  // 50234 becomes 502341.
  rows[1]->transform().SetParent(&other->transform());
  rows[1]->SetActive(true);
  rows[1]->transform().SetParent(&list);
  expectMatchesTheTree("off, moved away, on, back at the end", "502341");
  rows[2]->transform().SetParent(nullptr);
  Object::Destroy(rows[3]);
  Frames(1);
  expectMatchesTheTree("one taken out, one destroyed", "5041");

  // Leaves rows 4 and 1. Row 2 became a root when its parent was set to null, so the walk counts
  // List, Row 4, Row 1, Other and Row 2, which is 5.
  rows[0]->SetActive(false);
  rows[5]->SetActive(false);
  Frames(1);
  // The list, its two switched-on rows and the two other roots.
  EXPECT_EQ(core().lastFrameStats().objectsWalked, 5u);
}

TEST(EventTest, OwnedSubscriptionsDropWithTheirOwnerAndTokensUnsubscribe) {
  testing_support::EngineHarness h;
  Scene& s = h.LoadScene("E/Events", [](Scene&) {});
  Event<int> e;
  int sum = 0;
  GameObject& owner = s.CreateObject("Owner");
  e.Subscribe(owner, [&](int v) { sum += v; });
  // The factor of ten tells the two handlers apart: 1 + 10 = 11 with both, then 1 more from the
  // owned one alone gives 12.
  EventToken t = e.Subscribe([&](int v) { sum += 10 * v; });
  e.Invoke(1);
  EXPECT_EQ(sum, 11);
  e.Unsubscribe(t);
  e.Invoke(1);
  EXPECT_EQ(sum, 12);
  Object::Destroy(&owner);
  h.Frames(1);
  e.Invoke(1);
  EXPECT_EQ(sum, 12);
  EXPECT_TRUE(e.Empty());
}
