// Tweens and sequences on their own: a manager set as current, stepped by hand, driving
// plain values through lambdas.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Runs tweens and sequences over plain floats with a manager that is stepped by hand. The fixture
// makes its own manager current before a test, so that tweens made through DOTween land in it, and
// restores the previous one afterwards. Linear wraps a float in a getter and setter, Log makes
// callbacks that append to a shared list, and Step feeds in time, so values and callback order can
// be checked at exact moments. Tests about lost targets bind tweens to a small object whose life
// can be ended on demand.
struct Doomed : Lifetime {
  void Die() { EndLife(); }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    previous_ = TweenManager::Current();
    TweenManager::SetCurrent(&manager);
  }
  void TearDown() override {
    // This runs before the fixture's members are destroyed, so the current pointer does not
    // outlive the manager it points to.
    TweenManager::SetCurrent(previous_);
    Debug::SetEcho(true);
  }

  // Exact binary fractions keep the clock free of rounding.
  void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock += dt;
      // Scaled and unscaled time advance together here; a test that needs them apart calls Update
      // itself.
      manager.Update(dt, dt);
    }
  }

  // With a linear ease the expected value is a plain fraction: 0.25 seconds into a one-second
  // tween from 0 to 10 gives 2.5.
  Tween Linear(float& value, float end, float duration) {
    // The lambdas copy the address, so they work after this function returns, but the float has to
    // outlive the tween.
    float* v = &value;
    Tween t = DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
    t.SetEase(Ease::Linear);
    return t;
  }

  std::function<void()> Log(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  TweenManager manager;
  float clock = 0;
  float x = 0, y = 0, z = 0, w = 0, v = 0;
  std::vector<std::string> log;

 private:
  TweenManager* previous_ = nullptr;
};

// ---- single tweens ----

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
  Tween t = Linear(x, 10, 1);
  t.SetDelay(0.5f).OnStart(Log("start")).OnComplete(Log("complete"));
  Step(0.25f);
  x = 4;  // moved by something else while the tween waits
  EXPECT_TRUE(log.empty());
  // The delay ends exactly here with no time left over: OnStart fires and the start is read as 4,
  // but the value has not moved yet.
  Step(0.25f);
  EXPECT_FLOAT_EQ(x, 4);
  EXPECT_THAT(log, ElementsAre("start"));
  // Half of the way from 4 to 10 is 7. Had the start been read at creation, this would give 5.
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 7);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_THAT(log, ElementsAre("start", "complete"));
  // A completed tween is no longer active, yet its handle still reports that it completed.
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndRelativeAddsToTheStart) {
  x = 2;
  DOTween::To([this] { return x; }, [this](float f) { x = f; }, 10, 1);
  y = 2;
  Linear(y, 10, 1).SetRelative();
  Step(0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x has covered 6 of the 8 units between 2 and
  // 10.
  EXPECT_FLOAT_EQ(x, 2 + 8 * 0.75f);
  Step(0.5f);
  // A relative end of 10 is added to the start of 2.
  EXPECT_FLOAT_EQ(y, 12);
}

TEST_F(TweenTest, VectorAndColourValuesMoveTogether) {
  Vector3 pos{0, 0, 0};
  Color col = Color::black();
  DOTween::To([&] { return pos; }, [&](Vector3 p) { pos = p; }, Vector3{10, -20, 4}, 1).SetEase(Ease::Linear);
  DOTween::To([&] { return col; }, [&](Color c) { col = c; }, Color{1, 0.5f, 0, 0}, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(pos, (Vector3{5, -10, 2}));
  // Alpha takes part too: black starts opaque and heads for 0, so half way it is 0.5.
  EXPECT_EQ(col, (Color{0.5f, 0.25f, 0, 0.5f}));
}

struct LoopCase {
  LoopType type;
  // Value after 1.25 seconds, a quarter of the way into the second of two one-second passes.
  float at1_25;
  float end;
};

// GoogleTest finds this by argument lookup and shows the loop kind for a failing parameter instead
// of raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << (c.type == LoopType::Restart ? "Restart" : c.type == LoopType::Yoyo ? "Yoyo" : "Incremental");
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, TweenLoopsOfEachKind) {
  const LoopCase& c = GetParam();
  int steps = 0, completes = 0;
  Linear(x, 10, 1).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  Step(0.25f, 5);
  EXPECT_FLOAT_EQ(x, c.at1_25);
  EXPECT_EQ(steps, 1);
  // Goes 0.25 seconds past the end at 2. The surplus must not start a third pass or fire a
  // callback again.
  Step(1);
  EXPECT_FLOAT_EQ(x, c.end);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 1);
}

TEST_P(TweenLoops, SequenceLoopsOfEachKind) {
  const LoopCase& c = GetParam();
  int passes = 0, steps = 0, completes = 0;
  Sequence s = DOTween::Sequence();
  // Sits in the middle of the pass, so a yoyo sequence crosses it once going forward and once
  // coming back. Both count, which gives two in each loop kind.
  s.Append(Linear(x, 10, 1)).InsertCallback(0.5f, [&] { ++passes; });
  s.SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  Step(0.25f, 5);
  EXPECT_FLOAT_EQ(x, c.at1_25);
  Step(1);
  EXPECT_FLOAT_EQ(x, c.end);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 1);
}

// Starting from 0 and heading for 10, the second pass at a quarter stands at 2.5 when restarted,
// at 10 - 2.5 = 7.5 when running back, and at 10 + 2.5 = 12.5 when it builds on the first. The
// ends are 10, 0 and 20.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2.5f, 10}, LoopCase{LoopType::Yoyo, 7.5f, 0},
                                           LoopCase{LoopType::Incremental, 12.5f, 20}));

TEST_F(TweenTest, ARestartingSequenceResetsEntriesItHasNotReachedAgain) {
  Sequence s = DOTween::Sequence();
  s.Append(Linear(x, 10, 1)).Append(Linear(y, 10, 1)).SetLoops(2);
  Step(0.25f, 9);  // the second loop, a quarter in
  EXPECT_FLOAT_EQ(x, 2.5f);
  // The first loop left y at 10. The restart has to put it back at once, though the playhead
  // reaches its tween a second later.
  EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
  int steps = 0;
  Tween t = Linear(x, 10, 1);
  t.SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete(Log("complete"));
  // 401 quarters are 100.25 seconds: 100 finished passes, then a quarter of another. After an even
  // number of yoyo passes that one runs forward, so x is 2.5.
  Step(0.25f, 401);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(steps, 100);
  EXPECT_FLOAT_EQ(x, 2.5f);
  // An endless tween reports the length of a single pass.
  EXPECT_FLOAT_EQ(t.Duration(), 1);
  // Completing ends the loop in progress.
  t.Complete();
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_THAT(log, ElementsAre("complete"));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween t = Linear(x, 10, 1);
  Sequence s = DOTween::Sequence();
  s.AppendInterval(0.5f).AppendCallback(Log("sequence"));
  Step(0.25f);
  t.Pause();
  s.Pause();
  // Long enough to finish both if the pause let time through.
  Step(1);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // Paused tweens are still active but do not count as playing.
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
  t.Play();
  s.Play();
  // Both carry on from 0.25, so the tween reaches 5 and the sequence gets to the end of its
  // interval.
  Step(0.25f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_THAT(log, ElementsAre("sequence"));
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
  Tween a = Linear(x, 10, 1);
  a.OnComplete(Log("a complete")).OnKill(Log("a kill"));
  Tween b = Linear(y, 10, 1);
  b.OnComplete(Log("b complete")).OnKill(Log("b kill"));
  Step(0.25f);
  a.Kill();
  // Kill(true) completes first and kills second, so y jumps to 10 and the completion callback
  // comes before the kill callback. The plain Kill above leaves x where it was.
  b.Kill(true);
  Step(1);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_FLOAT_EQ(y, 10);
  EXPECT_THAT(log, ElementsAre("a kill", "b complete", "b kill"));
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, RestartAndGoto) {
  Tween t = Linear(x, 10, 1);
  // Without this the tween would be gone once complete, and Restart would have nothing to replay.
  t.SetAutoKill(false);
  Step(1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // kept for replay
  // Restart writes the start value immediately, before the next step.
  t.Restart();
  EXPECT_FLOAT_EQ(x, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  t.Goto(0.25f);  // and stays paused there
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
  // The second argument makes it play on from there, so the last quarter is enough to finish.
  t.Goto(0.75f, true);
  Step(0.25f);
  EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
  Tween real = Linear(x, 10, 1);
  real.SetUpdate(true);
  Linear(y, 10, 1);
  bool delayed = false;
  DOTween::Delay(0.5f, true).OnComplete([&] { delayed = true; });
  // No scaled time and half a second of real time: the two unscaled tweens advance, while y stays
  // put.
  manager.Update(0, 0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_TRUE(delayed);
}

// ---- sequences ----

TEST_F(TweenTest, SequencePlacesEntriesOnItsTimeline) {
  Sequence s = DOTween::Sequence();
  s.Append(Linear(x, 10, 1))                 // 0.5 .. 1.5 once the interval below is prepended
      .Join(Linear(y, 10, 0.5f))             // 0.5 .. 1.0
      .AppendInterval(0.5f)                  // 1.5 .. 2.0
      .JoinCallback(Log("join interval"))    // 1.5
      .Append(Linear(z, 10, 1).SetDelay(0.25f))  // 2.25 .. 3.25
      .Join(Linear(w, 10, 0.25f))            // with the delayed tween: 2.25 .. 2.5
      .Insert(0.5f, Linear(v, 10, 0.5f))     // 1.0 .. 1.5
      .InsertCallback(3.5f, Log("insert"))   // 4.0, past the end: it grows
      .AppendCallback(Log("end"))            // 4.0
      .PrependInterval(0.5f)
      .OnComplete(Log("complete"));
  // Before the prepend the entries take 1 + 0.5 + 0.25 + 1 = 2.75 seconds. The callback inserted
  // at 3.5 stretches that to 3.5, the appended one adds nothing, and the prepended 0.5 makes 4.
  EXPECT_FLOAT_EQ(s.Duration(), 4);

  Step(0.25f, 4);  // 1.0
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(y, 10);
  // The playhead has just arrived at this tween's start, so no time has gone into it.
  EXPECT_FLOAT_EQ(v, 0);
  Step(0.25f, 2);  // 1.5
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_THAT(log, ElementsAre("join interval"));
  Step(0.25f, 4);  // 2.5
  // A quarter of a second after the delay. The joined w started at the same moment, not when the
  // delay began, and is already done.
  EXPECT_FLOAT_EQ(z, 2.5f);
  EXPECT_FLOAT_EQ(w, 10);
  Step(0.25f, 5);  // 3.75
  EXPECT_FLOAT_EQ(z, 10);
  EXPECT_EQ(log.size(), 1u);
  Step(0.25f);
  // "insert" and "end" share the time 4.0 and fire in the order they were added, with completion
  // after both.
  EXPECT_THAT(log, ElementsAre("join interval", "insert", "end", "complete"));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, PrependMovesEverythingLater) {
  Sequence s = DOTween::Sequence();
  s.Append(Linear(x, 10, 1)).Prepend(Linear(y, 10, 0.5f)).JoinCallback(Log("with prepended"));
  // The prepended half second pushes x to 0.5 .. 1.5, so it waits at 0 while y runs.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(y, 10);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_THAT(log, ElementsAre("with prepended"));
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
}

TEST_F(TweenTest, OneBigStepFiresEveryCallbackInOrderAfterTheEndValues) {
  Sequence s = DOTween::Sequence();
  s.AppendCallback(Log("at 0"))
      .Append(Linear(x, 10, 1))
      .InsertCallback(0.5f, Log("at 0.5"))
      .Append(Linear(y, 10, 1))
      .AppendCallback(Log("at end"))
      .OnComplete([&] {
        // Completion comes last: by then both tweens have written their end values, even though
        // one step covered the lot.
        EXPECT_FLOAT_EQ(x, 10);
        EXPECT_FLOAT_EQ(y, 10);
        log.push_back("complete");
      });
  // Far longer than the two-second timeline. Callbacks that are jumped over still fire, in
  // timeline order.
  Step(10);
  EXPECT_THAT(log, ElementsAre("at 0", "at 0.5", "at end", "complete"));
}

TEST_F(TweenTest, SequenceOfCallbacksOnlyCompletesOnItsFirstFrame) {
  Sequence s = DOTween::Sequence();
  s.AppendCallback(Log("a")).AppendCallback(Log("b")).OnComplete(Log("complete"));
  // The timeline has no length, so the first update, however short, finishes it.
  Step(1.f / 64);
  EXPECT_THAT(log, ElementsAre("a", "b", "complete"));
}

TEST_F(TweenTest, NestedTweenReadsItsStartWhenThePlayheadReachesIt) {
  Sequence s = DOTween::Sequence();
  s.AppendInterval(1).Append(Linear(x, 10, 1));
  Step(0.5f);
  // Changed while the playhead is still in the interval. The nested tween reads its start at 1.0
  // and therefore runs from 4 to 10, passing 7 half way.
  x = 4;
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 4);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 7);
}

TEST_F(TweenTest, SequenceEaseBendsItsWholeTimeline) {
  Sequence s = DOTween::Sequence();
  s.Append(Linear(x, 10, 1)).Append(Linear(y, 10, 1)).SetEase(Ease::InQuad);
  // InQuad turns half time into 0.5 * 0.5 = 0.25 of the timeline, which is 0.5 of its 2 seconds: x
  // is half way and y has yet to start.
  Step(1);  // eased timeline at 0.5 of 2
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(TweenTest, AnOvershootingSequenceEasePassesItsLastCallbackOnce) {
  int closing = 0;
  Sequence s = DOTween::Sequence();
  // OutBack rises above 1 before settling, so the playhead passes the end and comes back to it.
  // The callback there must not fire for each crossing.
  s.Append(Linear(x, 10, 1)).AppendCallback([&] { ++closing; }).SetEase(Ease::OutBack);
  Step(0.125f, 8);
  EXPECT_EQ(closing, 1);
  EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(TweenTest, NestedSequencesAndLoopsInsideASequence) {
  Sequence inner = DOTween::Sequence();
  inner.Append(Linear(x, 10, 0.5f)).AppendCallback(Log("inner end"));
  inner.SetLoops(2, LoopType::Restart);
  Sequence outer = DOTween::Sequence();
  outer.AppendInterval(0.5f).Append(inner).AppendCallback(Log("outer end"));
  // The nested sequence counts with its loops: 0.5 for the interval plus two passes of 0.5.
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  // Nested tweens belong to the outer sequence and are not counted by themselves.
  EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
  Step(0.25f, 5);  // 1.25: the inner's second loop, halfway
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_THAT(log, ElementsAre("inner end"));
  // Both ends fall on 1.5, and the inner sequence's callback fires before the outer's.
  Step(0.25f);
  EXPECT_THAT(log, ElementsAre("inner end", "inner end", "outer end"));
}

TEST_F(TweenTest, NestedTweensIgnoreControlOfTheirOwn) {
  Tween nested = Linear(x, 10, 1);
  Sequence s = DOTween::Sequence();
  s.Append(nested);
  // Once appended, the tween is driven by the sequence's playhead. These calls change nothing: x
  // has not jumped to 10, and the sequence plays it as usual.
  nested.Kill();
  nested.Pause();
  nested.Complete();
  EXPECT_FLOAT_EQ(x, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, CompletingASequenceRunsItsRestAndRestartReplaysIt) {
  Sequence s = DOTween::Sequence();
  s.Append(Linear(x, 10, 1)).AppendCallback(Log("middle")).Append(Linear(y, 10, 1)).SetAutoKill(false);
  s.OnComplete(Log("complete"));
  Step(0.25f);
  // Jumps to the end but still fires the callbacks on the way, so "middle" is logged before
  // "complete".
  s.Complete();
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 10);
  EXPECT_THAT(log, ElementsAre("middle", "complete"));
  // Both values rewind at once. Auto-kill was switched off above so that the completed sequence
  // could be replayed.
  s.Restart();
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(y, 0);
  // 1.5 seconds pass the middle callback a second time but stop short of completion.
  Step(0.5f, 3);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 5);
  EXPECT_THAT(log, ElementsAre("middle", "complete", "middle"));
}

TEST_F(TweenTest, StartedSequencesAndNestedTweensRefuseChanges) {
  Sequence s = DOTween::Sequence();
  Tween t = Linear(x, 10, 1);
  s.Append(t);
  Sequence other = DOTween::Sequence();
  // Appending t is refused because s already holds it, and a sequence cannot contain itself.
  // Accepting t as well would have made the duration 2.
  other.Append(t).Append(s).Append(other);
  EXPECT_FLOAT_EQ(other.Duration(), 1);  // took s only
  Step(0.25f);
  // Both have begun by now, so neither addition takes effect and nothing is logged.
  s.AppendCallback(Log("late"));
  other.AppendCallback(Log("late"));
  Step(1);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(x, 10);
}

// ---- targets ----

TEST_F(TweenTest, ABoundTweenDiesQuietlyWithItsTarget) {
  Doomed target;
  int sets = 0;
  Tween t = DOTween::To([] { return 0.f; }, [&](float) { ++sets; }, 1, 1);
  t.SetTarget(target).OnComplete(Log("complete")).OnKill(Log("kill"));
  Step(0.25f);
  EXPECT_EQ(sets, 1);
  target.Die();
  // The loss is noticed at the next update, before the setter is called again.
  Step(0.25f);
  EXPECT_EQ(sets, 1);
  EXPECT_FALSE(t.IsActive());
  // Losing the target skips OnKill as well as OnComplete, unlike an explicit Kill.
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, APausedBoundTweenStillGoesWithItsTarget) {
  Doomed target;
  Tween t = Linear(x, 10, 1);
  t.SetTarget(target).OnKill(Log("kill"));
  t.Pause();
  target.Die();
  // A paused tween is still checked for a lost target; otherwise it would stay in the manager.
  Step(0.25f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, ASequenceDiesQuietlyWithANestedTweensTarget) {
  Doomed target;
  int sets = 0;
  Sequence s = DOTween::Sequence();
  s.AppendInterval(0.5f)
      .Append(DOTween::To([] { return 0.f; }, [&](float) { ++sets; }, 1, 1).SetTarget(target))
      .AppendCallback(Log("after"))
      .OnComplete(Log("complete"));
  Step(0.25f);
  // Dies during the interval, before the nested tween has started. The whole sequence ends, so the
  // later callbacks are dropped too.
  target.Die();
  Step(2);
  EXPECT_EQ(sets, 0);  // never reached a live target
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, KillByTargetAndById) {
  Doomed one, two;
  Linear(x, 1, 1).SetTarget(one);
  Linear(y, 1, 1).SetTarget(one).SetId("pulse");
  Tween other = Linear(z, 1, 1);
  other.SetTarget(two).SetId("pulse");
  Tween free = Linear(w, 1, 1);
  EXPECT_EQ(DOTween::Kill(one), 2);
  // The other tween with this id went with its target above, so one is left. Passing true
  // completes it, which takes z to 1.
  EXPECT_EQ(DOTween::Kill("pulse", true), 1);
  EXPECT_FLOAT_EQ(z, 1);
  EXPECT_EQ(DOTween::Kill(""), 0);
  EXPECT_TRUE(free.IsActive());
  EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
}

// ---- changes from inside callbacks ----

TEST_F(TweenTest, CallbacksMayAddAndKillTweensDuringTheUpdate) {
  Tween later;
  Tween victim;
  int victimSets = 0;
  // The first tween's update kills one that comes after it in the same pass and makes a new one.
  Linear(x, 10, 1).OnUpdate([&] {
    // The check limits this to the first update; without it each later step would replace the new
    // tween with another.
    if (victim.IsActive()) {
      victim.Kill();
      later = Linear(y, 10, 0.5f);
    }
  });
  victim = DOTween::To([] { return 0.f; }, [&](float) { ++victimSets; }, 1, 1);
  Step(0.25f);
  // The victim was already in the list for this pass, so a tween killed in mid-pass has to be
  // skipped.
  EXPECT_EQ(victimSets, 0);
  EXPECT_TRUE(later.IsActive());
  EXPECT_FLOAT_EQ(y, 0);  // starts with the next frame
  // Half of its 0.5 second length. Had it also been stepped in the pass that made it, y would be
  // 10.
  Step(0.25f);
  EXPECT_FLOAT_EQ(y, 5);
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackStopsThere) {
  Sequence s = DOTween::Sequence();
  s.AppendCallback([&] { s.Kill(); log.push_back("killer"); })
      .AppendCallback(Log("after"))
      .Append(Linear(x, 10, 1))
      .OnComplete(Log("complete"))
      .OnKill(Log("kill"));
  Step(2);
  // OnKill runs inside the Kill call, so its entry comes before the one the callback logs
  // afterwards. The rest of the two-second step is abandoned.
  EXPECT_THAT(log, ElementsAre("kill", "killer"));
  EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(TweenTest, ASequenceCompletedFromItsOwnCallbackStillEndsEverything) {
  Sequence s = DOTween::Sequence();
  s.Append(Linear(x, 10, 1))
      .AppendCallback([&] { s.Kill(true); })
      .Append(Linear(y, 10, 1))
      .AppendCallback(Log("last"))
      .OnComplete(Log("complete"))
      .OnKill(Log("kill"));
  // Killing removes the sequence even though completion alone would have kept it.
  s.SetAutoKill(false);
  Step(1);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 10);
  // The step ends at 1.0, but Kill(true) inside the callback runs the remaining entries to their
  // ends first, then completes and kills once each.
  EXPECT_THAT(log, ElementsAre("last", "complete", "kill"));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillAllFromACallbackStopsTheRestOfThePass) {
  Linear(y, 10, 1);  // steps before the killer
  Sequence s = DOTween::Sequence();
  // The callback sits at time 0, so it fires before x has moved.
  s.AppendCallback([] { DOTween::KillAll(); }).Append(Linear(x, 10, 1));
  Tween after = Linear(z, 10, 1);
  Step(0.25f);
  EXPECT_FLOAT_EQ(y, 2.5f);
  EXPECT_FLOAT_EQ(x, 0);
  // Made before the update and due in this pass, yet it must not be stepped once everything has
  // been killed.
  EXPECT_FLOAT_EQ(z, 0);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(after.IsActive());
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, OnCompleteMayChainANewTween) {
  Tween chained;
  Linear(z, 1, 0.25f).OnComplete([&] { chained = Linear(w, 10, 1); });
  Step(0.25f);
  EXPECT_TRUE(chained.IsActive());
  // The chained tween takes its first time here: 5 after half a second. Time from the step that
  // created it would have brought it further.
  Step(0.5f);
  EXPECT_FLOAT_EQ(w, 5);
}

}  // namespace

TEST_F(TweenTest, ASequencesSettingsChainIntoMoreAppends) {
  // The settings hand back a sequence, so appends can follow them. No handle is kept, and the
  // manager runs the sequence regardless.
  DOTween::Sequence().SetDelay(0.5f).SetLoops(2).AppendCallback(Log("tick")).AppendInterval(0.25f).OnComplete(Log("done"));
  Step(0.25f);
  EXPECT_TRUE(log.empty());  // still in the delay
  Step(0.25f, 5);
  EXPECT_THAT(log, ElementsAre("tick", "tick", "done"));
}

// Callbacks of every kind the game passes: a bound method, a lambda with a large capture,
// a std::function, and an empty std::function (no callback). Each fires once and goes with
// its tween; sequences keep theirs in order while their entries grow.
TEST_F(TweenTest, CallbacksOfAnySizeFireOnceAndGoWithTheirTween) {
  auto kept = std::make_shared<int>(0);
  struct Owner : Lifetime {
    std::vector<std::string>* log = nullptr;
    void Done() { log->push_back("bound"); }
  } owner;
  owner.log = &log;
  const std::string big(200, 'b');
  Sequence s = DOTween::Sequence();
  for (int i = 0; i < 6; ++i) s.AppendCallback(Log("cb" + std::to_string(i)));
  s.AppendCallback([this, big, kept] { log.push_back(big.substr(0, 3)); });
  s.Append(Linear(x, 1, 0.5f).OnComplete(Bind(owner, &Owner::Done)));
  s.OnComplete(std::function<void()>{});
  Linear(y, 1, 0.25f).OnComplete(std::function<void()>(Log("function"))).OnKill([kept] {});
  // The local pointer, the capture in the sequence and the capture in the kill callback.
  EXPECT_EQ(kept.use_count(), 3);
  Step(0.25f, 4);
  // Seven callbacks at time 0 come first, then the tween that ends at 0.25, then the nested one
  // that ends at 0.5.
  EXPECT_THAT(log, ElementsAre("cb0", "cb1", "cb2", "cb3", "cb4", "cb5", "bbb", "function", "bound"));
  EXPECT_EQ(kept.use_count(), 1);  // both tweens died and dropped their callbacks
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// Tweens are made and dropped by the hundred, and their memory is reused. A handle kept
// past the end of its tween keeps reading that tween, never one made later.
TEST_F(TweenTest, KeptHandlesOfDeadTweensNeverSeeLaterTweens) {
  Tween inner = Linear(x, 10, 1);
  Sequence innerSeq = DOTween::Sequence();
  innerSeq.Append(Linear(y, 10, 1)).AppendCallback(Log("inner seq"));
  Sequence outer = DOTween::Sequence();
  outer.Append(inner).Append(innerSeq).AppendCallback(Log("outer"));
  Tween done = Linear(z, 10, 0.5f);
  done.SetId("old").SetLoops(2).OnKill(Log("old killed"));
  // One second in, inner has just finished inside outer, and the two half-second passes of done
  // are over. OnKill fires for a tween that ends by itself as well.
  Step(0.5f, 2);
  outer.Kill();
  Step(0.5f);
  EXPECT_THAT(log, ElementsAre("old killed"));
  // Killing the outer sequence ends what it holds, and the nested handles report it.
  EXPECT_FALSE(inner.IsActive());
  EXPECT_FALSE(innerSeq.IsActive());
  EXPECT_TRUE(done.IsComplete());
  log.clear();

  // Enough new tweens to reuse every block the manager has let go of, and more.
  for (int i = 0; i < 300; ++i) {
    // With two nested tweens in each sequence, the loop makes 900 tweens.
    Sequence s = DOTween::Sequence();
    s.Append(Linear(w, 1, 0.25f)).Join(Linear(v, 1, 0.25f));
  }
  Tween fresh = Linear(w, 5, 1);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FLOAT_EQ(fresh.Duration(), 1);
  EXPECT_FLOAT_EQ(fresh.Elapsed(), 0);
  // The id went with its tween and matches nothing made since.
  EXPECT_EQ(DOTween::Kill("old"), 0);

  EXPECT_FALSE(inner.IsActive());
  // Dead handles keep the time their tween had reached, not the clock of a newer one.
  EXPECT_FLOAT_EQ(inner.Elapsed(), 1);
  EXPECT_FALSE(innerSeq.IsActive());
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FLOAT_EQ(outer.Elapsed(), 1);
  EXPECT_FALSE(done.IsActive());
  EXPECT_TRUE(done.IsComplete());
  // A finite loop count is part of the duration: two passes of 0.5.
  EXPECT_FLOAT_EQ(done.Duration(), 1);
  // Controls of dead tweens do nothing.
  outer.Complete();
  done.Restart();
  inner.Goto(0.5f, true);
  // Two seconds finish the new tweens and would expose a revived old one: a working Restart would
  // have set z back to 0 and logged another kill.
  Step(0.25f, 8);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(z, 10);
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// Entries keep time order, insertion order among equal times, at every size a sequence grows to.
TEST_F(TweenTest, EntriesKeepTheirOrderAsASequenceGrows) {
  for (int n : {3, 5, 16, 17, 40}) {
    SCOPED_TRACE(n);
    log.clear();
    Sequence s = DOTween::Sequence();
    std::vector<std::pair<int, int>> expected;  // time slot, index
    for (int i = 0; i < n; ++i) {
      // Steps of 7 modulo 5 give the slots 0, 2, 4, 1, 3 and then repeat, so entries arrive out of
      // time order and, beyond five, share times.
      const int slot = (i * 7) % 5;
      s.InsertCallback(0.125f * static_cast<float>(slot), Log(std::to_string(i)));
      expected.emplace_back(slot, i);
    }
    // The stable sort keeps equal slots in insertion order. With 16 entries, slot 0 holds 0, 5, 10
    // and 15 in that order.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> order;
    for (const auto& e : expected) order.push_back(std::to_string(e.second));
    // The last slot is at 0.5 seconds, so one step fires the lot and ends the sequence before the
    // next size.
    Step(1);
    EXPECT_EQ(log, order);
  }
}
