/*
 * Pins down when coroutines started on a component resume and when they end. Each test starts a
 * routine on the fixture's host, which runs up to its first wait inside StartCoroutine, and then
 * moves the engine on with Frames, Seconds or RunUntil. The routines report through references to
 * a shared log or to locals of the test, so what those hold after each step shows how far the
 * routine got.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
struct Host : Component {};

Routine Steps(std::vector<std::string>& log) {
  log.push_back("begin");
  co_await WaitForSeconds(0.5f);
  log.push_back("after scaled");
  co_await WaitForSecondsRealtime(0.5f);
  log.push_back("after real");
  co_await WaitFrames(2);
  log.push_back("after frames");
  co_await WaitForEndOfFrame();
  log.push_back("end of frame");
}

Routine Inner(std::vector<std::string>& log) {
  log.push_back("inner begin");
  co_await WaitFrames(1);
  log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
  log.push_back("outer begin");
  co_await Inner(log);
  log.push_back("outer end");
}
}  // namespace

struct Log {
  std::vector<std::string> log;
};

// Log is the first base so that the vector is built before the engine fixture and destroyed after
// it. Steps, Inner and Outer hold a reference to it, and as a member of this class it would be
// gone before EngineTest is torn down.
class RoutineTest : public Log, public EngineTest {
 protected:
  // Members are initialised in declaration order, and host needs scene, so the two must stay in
  // this order.
  Scene& scene = LoadScene("Test/Routines", [](Scene&) {});
  Host& host = scene.CreateObject("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenByEachAwaitable) {
  host.StartCoroutine(Steps(log));
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  // 0.45 s falls short of the 0.5 s wait; the next 0.1 s brings the total to 0.55 s and passes it.
  Seconds(0.45f);
  EXPECT_EQ(log.size(), 1u);
  Seconds(0.1f);
  EXPECT_EQ(log.back(), "after scaled");
  ASSERT_TRUE(RunUntil([&] { return log.back() == "after real"; }, 1));
  Frames(1);
  EXPECT_EQ(log.back(), "after real");
  Frames(1);
  EXPECT_EQ(log.back(), "end of frame");  // frames done, and the same frame's end
  EXPECT_EQ(host.RunningCoroutines(), 0);
}

TEST_F(RoutineTest, RealtimeWaitRunsUnderTimeScaleZeroScaledWaitDoesNot) {
  bool scaledDone = false, realDone = false;
  // The flag is passed as a parameter, not captured: the coroutine frame keeps its parameters,
  // while the lambda object is a temporary that is gone at the end of this statement, before the
  // first resume.
  host.StartCoroutine([](bool& f) -> Routine { co_await WaitForSeconds(0.2f); f = true; }(scaledDone));
  host.StartCoroutine([](bool& f) -> Routine { co_await WaitForSecondsRealtime(0.2f); f = true; }(realDone));
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  Time::SetTimeScale(1);
  Seconds(0.3f);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  host.StartCoroutine(Outer(log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckEachFrameNeverInTheSameFrame) {
  bool flag = true;
  int reached = 0;
  host.StartCoroutine([](bool& f, int& r) -> Routine {
    co_await WaitUntil([&] { return f; });  // already true: still waits for the next frame
    ++r;
    co_await WaitWhile([&] { return f; });
    ++r;
  }(flag, reached));
  EXPECT_EQ(reached, 0);
  Frames(1);
  EXPECT_EQ(reached, 1);
  Frames(3);
  EXPECT_EQ(reached, 1);
  flag = false;
  Frames(1);
  EXPECT_EQ(reached, 2);
}

TEST_F(RoutineTest, StopCoroutineAndDestructionEndRoutines) {
  int ticks = 0;
  auto forever = [](int& n) -> Routine { for (;;) { ++n; co_await WaitFrames(1); } };
  Coroutine c = host.StartCoroutine(forever(ticks));
  Frames(2);
  host.StopCoroutine(c);
  const int stopped = ticks;
  Frames(2);
  EXPECT_EQ(ticks, stopped);

  host.StartCoroutine(forever(ticks));
  Object::Destroy(&host.gameObject());
  Frames(3);
  EXPECT_EQ(ticks, stopped + 2);  // the start, then one frame before the destruction point
}

TEST_F(RoutineTest, AnErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
  host.StartCoroutine([]() -> Routine {
    // The wait puts the throw into a later frame's resume, not inside StartCoroutine.
    co_await WaitFrames(1);
    throw std::runtime_error("boom");
  }());
  Frames(2);
  EXPECT_TRUE(Logged("boom"));
  EXPECT_EQ(host.RunningCoroutines(), 0);
}

TEST_F(RoutineTest, AwaitsASceneLoad) {
  SceneRegistry::Register("Test/Other", [](Scene& s) { s.CreateObject("Thing"); });
  bool loaded = false;
  host.StartCoroutine([](bool& done) -> Routine {
    co_await SceneManager::LoadScene("Test/Other", LoadSceneMode::Additive);
    done = SceneManager::IsLoaded("Test/Other");
  }(loaded));
  Frames(2);
  EXPECT_TRUE(loaded);
}
