/*
 * Drives scene navigation from end to end: the manager keeps a history of entries with levels, and
 * the controllers in the scenes animate the way out and in. The fixture registers small scenes by
 * path, records the load and unload events, and turns the history into short strings to compare.
 * Requests take effect at the end of a frame, so a test asks, runs frames, then looks at events,
 * history and loaded scenes. History, transition type and duration are reached through static
 * calls, so they carry over from one scene to the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::SceneInfoPtr;
using ZelboHelpers::SceneResult;
using Transition = NavigationController::TransitionType;

// What each scene a test builds holds: a controller with every transition piece set.
struct Parts {
  // These point into objects owned by the scene and are good only while it stays loaded. Loading
  // the scene again fills them in afresh.
  NavigationController* controller = nullptr;
  Image* crossfade = nullptr;
  Image* background = nullptr;
  CanvasGroup* windowGroup = nullptr;
  RectTransform* windowRoot = nullptr;
};

class NavigationTest : public testing_support::EngineTest {
 protected:
  NavigationTest() {
    loadedToken_ = SceneManager::sceneLoaded().Subscribe([this](Scene& s, LoadSceneMode mode) {
      // Gives "alone A" or "on top S", so one string shows both which scene came and how it was
      // loaded.
      events_.push_back((mode == LoadSceneMode::Single ? "alone " : "on top ") + s.name());
    });
    unloadedToken_ = SceneManager::sceneUnloaded().Subscribe([this](Scene& s) { events_.push_back("unload " + s.name()); });
    for (const char* name : {"A", "B", "M", "S", "P", "E"}) Register(name);
  }
  ~NavigationTest() override {
    // The engine outlives this fixture's members and unloads its scenes as it goes.
    SceneManager::sceneLoaded().Unsubscribe(loadedToken_);
    SceneManager::sceneUnloaded().Unsubscribe(unloadedToken_);
    SceneRegistry::Clear();  // the builders point at this fixture
  }

  // Scenes live at "Test/<name>"; the history names them by path.
  static std::string Path(const std::string& name) { return "Test/" + name; }

  void Register(const std::string& name, bool withController = true) {
    // The builder runs at each load, not here, and reaches parts_ through the fixture, so the
    // fixture must outlive its registration.
    SceneRegistry::Register(Path(name), [this, name, withController](Scene& scene) {
      if (!withController) return;
      Parts& p = parts_[name];
      GameObject& root = scene.CreateObject("Root");
      p.controller = &root.AddComponent<NavigationController>();
      p.crossfade = &scene.CreateObject("Crossfade", &root.transform()).AddComponent<Image>();
      p.background = &scene.CreateObject("Background", &root.transform()).AddComponent<Image>();
      // Starts clear, so that alpha above zero later on can only come from a transition.
      p.background->color.a = 0;
      GameObject& window = scene.CreateObject("Window", &root.transform());
      p.windowGroup = &window.AddComponent<CanvasGroup>();
      p.windowRoot = &window.transform();
      p.controller->crossfadeImage = p.crossfade;
      p.controller->sharedBackgroundImage = p.background;
      p.controller->windowBackgroundGroup = p.windowGroup;
      p.controller->windowRootTransform = p.windowRoot;
    });
  }

  // Loads and unloads asked for are carried out at the end of a frame.
  std::vector<std::string> Settle(int frames = 2) {
    // Events from before the call are dropped, so the result holds just what these frames did.
    events_.clear();
    Frames(frames);
    return std::exchange(events_, {});
  }

  std::vector<std::string> Loaded() const {
    std::vector<std::string> out;
    for (Scene* s : SceneManager::LoadedScenes()) out.push_back(s->name());
    return out;
  }

  // "M0 S1 B1": the history's names and levels.
  static std::string History() {
    std::string out;
    for (const SceneInfoPtr& e : NavigationManager::GetHistory()) {
      if (!out.empty()) out += ' ';
      // A name without a slash is kept whole: rfind gives npos, and npos + 1 wraps to 0.
      out += e->name.substr(e->name.rfind('/') + 1) + std::to_string(e->level);
    }
    return out;
  }

  // Also lets the arriving controller finish its own transition in (it starts a frame late),
  // so that it does not take up the next transition's type.
  void Push(const std::string& name, bool nextLevel, ZelboHelpers::CloseHandler onClose = {}) {
    // The events of this push are thrown away by Settle. Tests that check them call PushScene
    // themselves.
    NavigationManager::PushScene(Path(name), nextLevel, {}, std::move(onClose));
    Settle(4);
  }

  std::vector<std::string> events_;
  std::map<std::string, Parts> parts_;
  EventToken loadedToken_ = 0, unloadedToken_ = 0;
};

using Events = std::vector<std::string>;

TEST_F(NavigationTest, APushAtTheSameBaseLevelReplacesTheScene) {
  Push("A", false);
  NavigationManager::PushScene(Path("B"), false);
  // The old scene goes before the new one comes, though both stay in the history.
  EXPECT_EQ(Settle(), (Events{"unload A", "alone B"}));
  EXPECT_EQ(History(), "A0 B0");
  EXPECT_EQ(Loaded(), (Events{"B"}));
}

TEST_F(NavigationTest, AnOverlayClosesBackWithoutReloadingWhatItCovered) {
  Push("M", false);
  std::vector<SceneResult> results;
  NavigationManager::PushScene(Path("S"), true, {}, [&](const SceneResult& r) { results.push_back(r); });
  EXPECT_EQ(Settle(), (Events{"on top S"}));
  EXPECT_EQ(History(), "M0 S1");

  // The level of -1 leaves the target open, so the pop goes one step back. The last argument
  // becomes the result handed to the close handler.
  NavigationManager::PopScene(nullptr, -1, true);
  EXPECT_EQ(Settle(), (Events{"unload S"}));
  ASSERT_EQ(results.size(), 1u);
  // The cast throws if the result holds anything but a bool, so this checks the type as well.
  EXPECT_TRUE(std::any_cast<bool>(results[0]));
  EXPECT_EQ(History(), "M0");
  EXPECT_EQ(Loaded(), (Events{"M"}));
}

TEST_F(NavigationTest, AnOverlayReplacedAtItsLevelComesBackOnPop) {
  Push("M", false);
  Push("S", true);
  // Without a new level B takes level 1 from S. S is unloaded but its entry stays, which is what
  // lets the pop load it again.
  NavigationManager::PushScene(Path("B"), false);
  EXPECT_EQ(Settle(), (Events{"unload S", "on top B"}));
  EXPECT_EQ(History(), "M0 S1 B1");

  NavigationManager::PopScene();
  EXPECT_EQ(Settle(), (Events{"unload B", "on top S"}));
  EXPECT_EQ(History(), "M0 S1");
  EXPECT_EQ(Loaded(), (Events{"M", "S"}));
}

TEST_F(NavigationTest, PoppingToALevelClosesEveryOverlayAboveButOnlyTheTopCloseHandlerRuns) {
  std::vector<std::string> closed;
  Push("M", false, [&](const SceneResult&) { closed.push_back("M"); });
  Push("P", true, [&](const SceneResult&) { closed.push_back("P"); });
  Push("E", true, [&](const SceneResult&) { closed.push_back("E"); });
  EXPECT_EQ(History(), "M0 P1 E2");

  NavigationManager::PopScene(nullptr, 0);
  EXPECT_EQ(Settle(), (Events{"unload E", "unload P"}));
  // P was closed too, but its handler stays silent, so code that must run on closing cannot count
  // on the handler when a pop passes over its entry.
  EXPECT_EQ(closed, (Events{"E"}));
  EXPECT_EQ(History(), "M0");
  EXPECT_EQ(Loaded(), (Events{"M"}));
}

TEST_F(NavigationTest, PoppingBackToAnEarlierBaseSceneLoadsItAlone) {
  Push("A", false);
  Push("B", false);
  NavigationManager::PopScene();
  EXPECT_EQ(Settle(), (Events{"unload B", "alone A"}));
  EXPECT_EQ(History(), "A0");
}

// A base screen loaded alone, outside the history, takes the base entry's place: a screen
// pushed over it at the same level steps back to it, not to the one it replaced.
TEST_F(NavigationTest, ABaseSceneLoadedAloneIsWhereTheNextStepBackReturns) {
  Push("A", false);
  Push("P", true);
  // Goes round the manager. The history still follows: A's entry is replaced and the overlay entry
  // above it is dropped.
  SceneManager::LoadScene(Path("M"));
  Settle();
  EXPECT_EQ(History(), "M0");
  Push("B", false);
  EXPECT_EQ(History(), "M0 B0");
  parts_["B"].controller->NavigateBack();
  EXPECT_EQ(Settle(4), (Events{"unload B", "alone M"}));
  EXPECT_EQ(History(), "M0");
}

TEST_F(NavigationTest, PoppingToAGivenEntryReturnsToThatEntry) {
  Push("M", false);
  Push("P", true);
  // The entry itself is kept as the target, so the pop looks for this object and not for a level
  // or name.
  SceneInfoPtr p = NavigationManager::LastScene();
  Push("E", true);
  Push("S", true);
  NavigationManager::PopScene(p);
  EXPECT_EQ(Settle(), (Events{"unload S", "unload E"}));
  EXPECT_EQ(History(), "M0 P1");
  EXPECT_EQ(Loaded(), (Events{"M", "P"}));
}

TEST_F(NavigationTest, APopThatFindsNoTargetChangesNothing) {
  int closes = 0;
  int pops = 0;
  const auto token = NavigationManager::OnPopScene.Subscribe([&](SceneInfoPtr, SceneInfoPtr) { ++pops; });
  const auto count = [&](const SceneResult&) { ++closes; };

  // Five pops that must be refused, one after another. Had one passed, it would show in the
  // counts, in the events or in the history at the end.
  NavigationManager::PopScene();  // empty history
  Push("M", false, count);
  NavigationManager::PopScene();  // a single entry
  Push("S", true, count);
  // Its path is registered and its level exists in the history, so it can be refused only for not
  // being an entry there. It carries the counting handler to show that a refused target is not
  // told of a close.
  auto stranger = std::make_shared<ZelboHelpers::SceneInfo>(Path("A"), std::any{}, count, 0);
  NavigationManager::PopScene(stranger);  // not in the history
  NavigationManager::PopScene(nullptr, 5);  // no entry at that level
  EXPECT_FALSE(NavigationManager::PopSceneAsync(stranger).has_value());
  EXPECT_EQ(Settle(), Events{});
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(pops, 0);
  EXPECT_EQ(History(), "M0 S1");
  // The event is static and the handler refers to locals, so it must be gone before the test
  // returns.
  NavigationManager::OnPopScene.Unsubscribe(token);
}

TEST_F(NavigationTest, PushAndPopAreAnnouncedWithBothEntries) {
  std::vector<std::pair<SceneInfoPtr, SceneInfoPtr>> pushes, pops;
  const auto t1 = NavigationManager::OnPushScene.Subscribe([&](SceneInfoPtr f, SceneInfoPtr t) { pushes.emplace_back(f, t); });
  const auto t2 = NavigationManager::OnPopScene.Subscribe([&](SceneInfoPtr f, SceneInfoPtr t) { pops.emplace_back(f, t); });
  Push("M", false);
  SceneInfoPtr m = NavigationManager::LastScene();
  Push("S", true);
  SceneInfoPtr s = NavigationManager::LastScene();
  NavigationManager::PopScene();
  // No frame has run since the pop, so the announcement is made inside PopScene and does not wait
  // for the unload.
  ASSERT_EQ(pushes.size(), 2u);
  // The first push has no entry to come from, so its source is null.
  EXPECT_EQ(pushes[0].first, nullptr);
  EXPECT_EQ(pushes[0].second, m);
  EXPECT_EQ(pushes[1].first, m);
  EXPECT_EQ(pushes[1].second, s);
  ASSERT_EQ(pops.size(), 1u);
  // For a pop the order is the entry being closed, then the one returned to.
  EXPECT_EQ(pops[0].first, s);
  EXPECT_EQ(pops[0].second, m);
  NavigationManager::OnPushScene.Unsubscribe(t1);
  NavigationManager::OnPopScene.Unsubscribe(t2);
}

TEST_F(NavigationTest, AnAsyncPushAndPopHandBackTheirLoads) {
  auto push = NavigationManager::PushSceneAsync(Path("M"));
  ASSERT_TRUE(push.has_value());
  // Both pushes are made before a frame runs, so the second stacks on an entry whose scene is
  // still waiting to load. One frame completes both.
  auto over = NavigationManager::PushSceneAsync(Path("S"), true);
  Frames(1);
  EXPECT_TRUE(push->IsDone());
  EXPECT_TRUE(over->IsDone());
  auto pop = NavigationManager::PopSceneAsync();
  ASSERT_TRUE(pop.has_value());  // the unload of S
  // The handle comes back before the work is done; the unload needs the end of a frame.
  EXPECT_FALSE(pop->IsDone());
  Frames(1);
  EXPECT_TRUE(pop->IsDone());
  EXPECT_EQ(Loaded(), (Events{"M"}));
}

TEST_F(NavigationTest, InsertingIntoTheHistoryKeepsLevelsAndChecksTheIndex) {
  EXPECT_EQ(NavigationManager::InsertIntoHistory(0, "M", true)->level, 0);  // index 0 is always a base
  // Asking for the next level adds one to the level of the entry before: S gets 1 after M at 0,
  // and E gets 2.
  NavigationManager::InsertIntoHistory(1, "S", true);
  NavigationManager::InsertIntoHistory(2, "E", true);
  EXPECT_EQ(History(), "M0 S1 E2");
  NavigationManager::InsertIntoHistory(1, "P", false);  // takes the level before it; later ones keep theirs
  EXPECT_EQ(History(), "M0 P0 S1 E2");
  EXPECT_EQ(NavigationManager::InsertIntoHistory(0, "A", true)->level, 0);
  EXPECT_EQ(History(), "A0 M0 P0 S1 E2");
  // Five entries are present, so index 5 is the end, and B takes level 2 from E before it.
  EXPECT_EQ(NavigationManager::InsertIntoHistory(5, "B", false)->level, 2);  // at the count: appended

  EXPECT_EQ(NavigationManager::InsertIntoHistory(-1, "X"), nullptr);
  // With six entries, 6 would still append, so 7 is the first index too high. Both bad indexes
  // return null and log an error instead of throwing.
  EXPECT_EQ(NavigationManager::InsertIntoHistory(7, "X"), nullptr);
  EXPECT_EQ(History(), "A0 M0 P0 S1 E2 B2");
  EXPECT_EQ(CountLogged("parameter name: index"), 2);
  EXPECT_EQ(Settle(), Events{});  // inserting loads nothing

  SceneInfoPtr p = NavigationManager::FindLastScene("P");
  ASSERT_NE(p, nullptr);
  NavigationManager::RemoveFromHistory(p);
  NavigationManager::RemoveFromHistory(p);  // already gone: nothing
  EXPECT_EQ(History(), "A0 M0 S1 E2 B2");
  EXPECT_EQ(NavigationManager::FindLastScene("P"), nullptr);
  // B is last, so the entry before it is E.
  EXPECT_EQ(NavigationManager::PreviousScene()->name, "E");
}

TEST_F(NavigationTest, TheFirstControllerEntersItsSceneByNameAndTheHistoryCanForgetIt) {
  Register("Splash");
  // Loaded without a push, so nothing but the arriving scene can have put the entry in the
  // history. It is entered as the bare "Splash", not as "Test/Splash".
  LoadScene(Path("Splash"), *SceneRegistry::Find(Path("Splash")));
  EXPECT_EQ(History(), "Splash0");
  EXPECT_EQ(parts_["Splash"].controller->CurrentScene->name, "Splash");
  EXPECT_EQ(parts_["Splash"].controller->PreviousScene, nullptr);

  // Going on to another base and back finds the registered path behind the bare name.
  NavigationController::Current()->NavigateForward(Path("M"));
  EXPECT_EQ(Settle(), (Events{"unload Splash", "alone M"}));
  NavigationManager::PopScene();
  EXPECT_EQ(Settle(), (Events{"unload M", "alone Splash"}));

  // What the splash does: move on, then drop itself so nothing can go back to it.
  NavigationController::Current()->NavigateForward(Path("M"));
  // Removed while the load of M is still waiting for the end of the frame, so dropping the entry
  // must not disturb the move under way.
  NavigationManager::RemoveFromHistory(NavigationManager::GetHistory()[0]);
  Settle();
  EXPECT_EQ(History(), "M0");
  // One entry is left, so there is nothing to go back to.
  NavigationManager::PopScene();
  EXPECT_EQ(Settle(), Events{});
}

TEST_F(NavigationTest, TheOpenedSceneReadsItsInputAndItsResultReachesTheOpener) {
  Push("M", false);
  std::vector<SceneResult> results;
  // The input is wrapped in std::string because it is read back by exact type; a bare literal
  // would be held as a const char*.
  NavigationController::Current()->NavigateForward(Path("S"), Transition::None, true, std::string("coins 50"),
                                                   [&](const SceneResult& r) { results.push_back(r); });
  Settle();
  NavigationController* overlay = NavigationController::Current();
  ASSERT_EQ(overlay, parts_["S"].controller);
  ASSERT_NE(overlay->CurrentScene->Input<std::string>(), nullptr);
  EXPECT_EQ(*overlay->CurrentScene->Input<std::string>(), "coins 50");
  // Asking for the wrong type gives null and does not throw.
  EXPECT_EQ(overlay->CurrentScene->Input<int>(), nullptr);
  // The two controllers share one entry object, so this compares pointers and not names.
  EXPECT_EQ(overlay->PreviousScene, parts_["M"].controller->CurrentScene);

  overlay->NavigateBack(nullptr, -1, false);
  EXPECT_EQ(Settle(), (Events{"unload S"}));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(std::any_cast<bool>(results[0]));
}

TEST_F(NavigationTest, CurrentAfterTheOverlaysControllerWentIsANewController) {
  Push("M", false);
  Push("S", true);
  ASSERT_EQ(NavigationController::Current(), parts_["S"].controller);
  NavigationManager::PopScene();
  Settle();
  // With the controller of S gone, Current does not fall back on the one already in M. It makes a
  // new object in M's scene, takes the last history entry as its own, and returns the same
  // controller from then on.
  NavigationController* current = NavigationController::Current();
  ASSERT_NE(current, nullptr);
  EXPECT_NE(current, parts_["M"].controller);
  EXPECT_EQ(current->gameObject().name, "navigationController");
  EXPECT_EQ(current->gameObject().scene(), SceneManager::GetSceneByPath(Path("M")));
  EXPECT_EQ(current->CurrentScene, NavigationManager::LastScene());
  EXPECT_EQ(NavigationController::Current(), current);  // made once
}

TEST_F(NavigationTest, AWindowTransitionStartsTheWindowSmallAndItsBackdropClear) {
  Push("M", false);
  parts_["M"].controller->NavigateForward(Path("S"), Transition::WindowFromScale, 0.2f, true);
  // The leaving window shrinks first.
  Frames(3);
  // Part of the way through the 0.2 second transition, the old window is shrinking and the new
  // scene has not been loaded.
  EXPECT_LT(parts_["M"].windowRoot->localScale.x, 1.0f);
  EXPECT_FALSE(SceneManager::IsLoaded(Path("S")));
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Path("S")); }, 2));
  // The load waits for the way out to finish, so the old window is fully gone by the time the new
  // scene is there.
  EXPECT_FLOAT_EQ(parts_["M"].windowRoot->localScale.x, 0.0f);
  EXPECT_FLOAT_EQ(parts_["M"].windowGroup->alpha, 0.0f);

  Frames(1);  // the arriving controller starts
  Parts& s = parts_["S"];
  // The way in starts from 0.001, while the way out ends at 0.
  EXPECT_FLOAT_EQ(s.windowRoot->localScale.x, 0.001f);
  EXPECT_FLOAT_EQ(s.windowRoot->localScale.y, 0.001f);
  EXPECT_FLOAT_EQ(s.windowGroup->alpha, 0.0f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(s.windowRoot->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(s.windowGroup->alpha, 1.0f);
  // The type is shared, so it has to return to None; otherwise the next controller to start would
  // take it up as its own way in.
  EXPECT_EQ(NavigationController::transitionType(), Transition::None);
}

TEST_F(NavigationTest, TheSceneShownAgainAfterAPopRunsItsTransitionIn) {
  Push("M", false);
  Push("S", true);
  // M stayed loaded under S, so no new controller starts there, and the way in has to be set off
  // by the pop itself.
  parts_["S"].controller->NavigateBack(Transition::WindowFromScale, 0.2f);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Path("S")); }, 2));
  // M's controller heard the pop to its own entry and grows its window back from small.
  EXPECT_FLOAT_EQ(parts_["M"].windowRoot->localScale.x, 0.001f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(parts_["M"].windowRoot->localScale.x, 1.0f);
  EXPECT_EQ(NavigationController::transitionType(), Transition::None);
}

TEST_F(NavigationTest, ACrossfadeShowsTheCapturedScreenAndReusesOneTexture) {
  Screen::SetResolution(360, 640, 0);
  Push("M", false);
  parts_["M"].controller->NavigateForward(Path("S"), Transition::Crossfade, 0.2f, true);
  // Two frames are enough for S to load, because a crossfade has no way out to wait for: the old
  // screen is captured and shown over the new scene.
  Frames(2);
  ASSERT_TRUE(SceneManager::IsLoaded(Path("S")));
  // Held by the test so that the second crossfade can be compared with it.
  const auto texture = NavigationController::screenshotTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 360);
  EXPECT_EQ(texture->height, 640);
  Parts& s = parts_["S"];
  ASSERT_NE(s.crossfade->sprite, nullptr);
  EXPECT_EQ(s.crossfade->sprite->texture, texture);
  EXPECT_TRUE(s.crossfade->enabled());
  // The captured picture starts opaque over the new scene, then fades and is switched off at zero.
  EXPECT_FLOAT_EQ(s.crossfade->color.a, 1.0f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(s.crossfade->color.a, 0.0f);
  EXPECT_FALSE(s.crossfade->enabled());

  // The next crossfade, at another screen size, reuses the texture resized.
  Screen::SetResolution(720, 1280, 0);
  s.controller->NavigateForward(Path("E"), Transition::Crossfade, 0.2f, true);
  Frames(2);
  ASSERT_TRUE(SceneManager::IsLoaded(Path("E")));
  // It is the same object with new contents, so whoever still holds it sees the size change.
  EXPECT_EQ(NavigationController::screenshotTexture(), texture);
  EXPECT_EQ(texture->width, 720);
  // The pixel store must grow along with the width and height, here to 921,600 entries.
  EXPECT_EQ(texture->pixels.size(), 720u * 1280u);
  Seconds(0.5f);
  EXPECT_EQ(NavigationController::transitionType(), Transition::None);
}

TEST_F(NavigationTest, ASharedBackgroundCoversTheChangeOfScene) {
  Push("A", false);
  parts_["A"].controller->NavigateForward(Path("B"), Transition::ThroughSharedBackground, 0.4f);
  Frames(2);
  // The background is already fading in over A while B is still not loaded, so the change itself
  // happens under cover.
  EXPECT_GT(parts_["A"].background->color.a, 0.0f);
  EXPECT_FALSE(SceneManager::IsLoaded(Path("B")));
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Path("B")); }, 2));
  Frames(1);
  Parts& b = parts_["B"];
  EXPECT_FLOAT_EQ(b.background->color.a, 1.0f);  // opaque when the new scene first shows
  EXPECT_TRUE(b.background->enabled());
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(b.background->color.a, 0.0f);
  EXPECT_FALSE(b.background->enabled());
}

TEST_F(NavigationTest, TheShortFormsUseTheDefaultTypeAndDuration) {
  Push("M", false);
  NavigationController::defaultTransitionType = Transition::ThroughSharedBackground;
  NavigationController::defaultTransitionDuration = 0.4f;
  parts_["M"].controller->NavigateForward(Path("S"), true);
  // Type and duration are stored by the call itself, before a frame runs.
  EXPECT_EQ(NavigationController::transitionType(), Transition::ThroughSharedBackground);
  EXPECT_FLOAT_EQ(NavigationController::transitionDuration(), 0.4f);
  Frames(3);
  EXPECT_FALSE(SceneManager::IsLoaded(Path("S")));  // the background fades in first
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Path("S")); }, 2));
  Seconds(0.5f);

  parts_["S"].controller->NavigateBack(0.2f);  // a duration alone keeps the default type
  EXPECT_EQ(NavigationController::transitionType(), Transition::ThroughSharedBackground);
  EXPECT_FLOAT_EQ(NavigationController::transitionDuration(), 0.2f);
  // No frame has run since the step back, so this call overwrites the stored type and the 0.2, and
  // the duration returns to the default 0.4.
  parts_["S"].controller->NavigateForward(Path("E"), Transition::None, true);  // a type alone keeps the default duration
  EXPECT_EQ(NavigationController::transitionType(), Transition::None);
  EXPECT_FLOAT_EQ(NavigationController::transitionDuration(), 0.4f);
  Seconds(0.5f);
}

TEST_F(NavigationTest, ANavigationWhoseSceneWentAwayMidTransitionDoesNotHappen) {
  Push("M", false);
  Push("S", true);
  // A full second leaves the way out unfinished when S is unloaded three frames later.
  parts_["S"].controller->NavigateForward(Path("E"), Transition::WindowFromScale, 1.0f, true);
  Frames(3);
  SceneManager::UnloadSceneAsync(Path("S"));
  // Longer than the transition, so the push would have happened by now had it survived its scene.
  Seconds(1.5f);
  EXPECT_FALSE(SceneManager::IsLoaded(Path("E")));
  // E was not entered, since the history changes only when the navigation is carried out. S keeps
  // its entry, because it was unloaded without a pop.
  EXPECT_EQ(History(), "M0 S1");
  // The transition it had begun is left to the next scene to finish.
  NavigationController::Current()->StartTransitionIn(0);
  // Long enough for the one second the transition still carries.
  Seconds(1.2f);
  EXPECT_EQ(NavigationController::transitionType(), Transition::None);
}

TEST_F(NavigationTest, StandInsCloseLikeRealScreensAndUnknownPathsDoNotCrash) {
  SceneRegistry::Register(ZelboHelpers::Scenes::MainModule_MainMenu, [](Scene& s) { s.CreateObject("real menu"); });
  const char* store = ZelboHelpers::Scenes::AdditiveMenus_00Shared_Store_Store;
  SceneRegistry::Register(store, ZelboHelpers::Scenes::Placeholder(store));
  EXPECT_TRUE(ZelboHelpers::Scenes::IsPlaceholder(store));
  EXPECT_FALSE(ZelboHelpers::Scenes::IsPlaceholder(ZelboHelpers::Scenes::MainModule_MainMenu));

  NavigationManager::PushScene(ZelboHelpers::Scenes::MainModule_MainMenu);
  Settle();
  EXPECT_NE(SceneManager::GetSceneByPath(ZelboHelpers::Scenes::MainModule_MainMenu)->FindByPath("real menu"), nullptr);

  NavigationManager::PushScene(ZelboHelpers::Scenes::AdditiveMenus_00Shared_Store_Store, true);
  Settle();
  EXPECT_TRUE(Logged(std::string("scene ") + ZelboHelpers::Scenes::AdditiveMenus_00Shared_Store_Store + " is not built yet"));
  NavigationController::Current()->NavigateBack();  // the stand-in closes like the real one
  Settle();
  EXPECT_FALSE(SceneManager::IsLoaded(ZelboHelpers::Scenes::AdditiveMenus_00Shared_Store_Store));

  const std::string before = History();
  NavigationManager::PushScene("No Such/Scene", true);
  // An unknown path gives an empty optional, so a caller must check before using the handle. The
  // plain push above has no result to test and shows its failure in the log.
  EXPECT_FALSE(NavigationManager::PushSceneAsync("No Such/Scene").has_value());
  Settle();
  EXPECT_EQ(History(), before);  // no entry for a later back press to spend
  EXPECT_EQ(Loaded(), (Events{"MainMenu"}));
  EXPECT_TRUE(Logged("No Such/Scene"));
  SceneRegistry::Clear();
}

}  // namespace
