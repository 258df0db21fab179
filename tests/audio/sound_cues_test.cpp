// Cues by key as the player hears them: switches, variants, language, timing in sequences,
// the idle prompt and the toggle's click.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "audio/ToggleSFX.h"
#include "audio_test_support.h"
#include "match/GameSetting.h"

using namespace engine;
using R = SoundResolver;

namespace {

// The keys are listed by hand, so a new one is covered by these tests only once it is added here.
constexpr R::VOKeys kVoices[] = {R::Blocked, R::ComeOn,   R::DoubleSix,  R::DoubleSixStart, R::LetsPlay,
                                 R::Pass,    R::ErrorBone, R::Welcome,   R::WinRound,       R::WinGame,
                                 R::LostGame, R::Draw,    R::NotLuckyDay, R::PassFemale,    R::PassMale};
constexpr R::SFXKeys kEffects[] = {R::BoneMove, R::Shuffling, R::MenuSlide,     R::DoubleBone,
                                   R::Win,      R::StreakWin, R::CoinsAdd,      R::PickFromTable,
                                   R::Lose,     R::HitTable,  R::StreakAdvance, R::ButtonClick};

// A missing clip gives -1, which fails a check for a positive length instead of passing as a very
// short sound. The name is the clip's, not the key's.
float ClipLength(const std::string& effect) {
  AudioClipRef clip = R::Instance()->soundsCollection->GetSFX(effect);
  return clip ? clip->length : -1;
}

// Seeds the engine's random source so that its next draw from [0, 12) is `value`.
void NextDrawOfTwelveIs(int value) {
  // Tries seeds in turn until the first draw fits. The value must lie in 0 to 11, or the search
  // never ends.
  for (std::uint64_t seed = 1;; ++seed) {
    Random::InitState(seed);
    if (Random::Range(0, 12) != value) continue;
    // The trial used up the draw, so the same seed is set again to put it back in front.
    Random::InitState(seed);
    return;
  }
}

}  // namespace

// Each case builds its own world, so the list of played clips starts empty and no switch carries
// over.
TEST(SoundCues, SoundOffSilencesEveryCueWhileMusicFollowsItsOwnSwitch) {
  struct Case {
    bool sound, music;
  };
  for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", music " << c.music);
    AudioWorld w;
    AudioWorld::Record().SoundEnabled = c.sound;
    AudioWorld::Record().MusicEnabled = c.music;
    for (R::SFXKeys k : kEffects) {
      const Sequence s = AudioWorld::Resolver().PlaySFXFromKey(k, 0.3f);
      // The menu slide gives an empty sequence even with sound on. Muted effects have no length
      // either, so a sequence they join is not held up by silence.
      if (!c.sound || k == R::MenuSlide) {
        EXPECT_FLOAT_EQ(s.Duration(), 0) << "effect " << k;
      } else {
        EXPECT_GT(s.Duration(), 0) << "effect " << k;
      }
    }
    for (R::VOKeys k : kVoices) AudioWorld::Resolver().PlaySoundFromKey(k, 0.2f);
    // One second outlasts the delays of 0.3 and 0.2 seconds, so a cue that was merely late would
    // still be caught.
    w.Seconds(1);
    EXPECT_EQ(w.Cues().empty(), !c.sound);
    EXPECT_EQ(w.Music().size(), c.music ? 1u : 0u);
  }
}

// The mute is set before the first frame, so even the music never starts, and the stored switches
// must still read true.
TEST(SoundCues, AMutedRunPlaysNothingAndKeepsTheStoredSwitches) {
  AudioWorld w;
  AudioWorld::Audio().MuteForRun();
  AudioWorld::Resolver().PlaySFXFromKey(R::Shuffling, 0);
  AudioWorld::Resolver().PlaySoundFromKey(R::Blocked, 0);
  w.Seconds(1);
  EXPECT_TRUE(w.audio().played().empty());
  EXPECT_TRUE(AudioWorld::Record().SoundEnabled);
  EXPECT_TRUE(AudioWorld::Record().MusicEnabled);
  // Switching sound on again in the settings ends the mute for sound only.
  AudioWorld::Audio().SoundEnabled(true);
  // Only this click may be heard: cues asked for during the mute are dropped, not saved up for
  // later.
  AudioWorld::Resolver().PlaySFXFromKey(R::ButtonClick, 0);
  w.Seconds(1);
  EXPECT_EQ(w.Cues(), std::vector<std::string>{"ButtonClick"});
  EXPECT_TRUE(w.Music().empty());
}

TEST(SoundCues, WinRoundWithADrawOfSevenSaysDomino) {
  AudioWorld w;
  // Seeded after the world, which brings a seed of its own, and right before the cue, so that
  // nothing else takes the draw.
  NextDrawOfTwelveIs(7);
  AudioWorld::Resolver().PlaySoundFromKey(R::WinRound, 0);
  w.Frames(2);
  EXPECT_EQ(w.Cues(), std::vector<std::string>{"Domino"});
}

TEST(SoundCues, AVoiceLineFollowsTheLanguageAndEveryNameHasAClip) {
  AudioWorld w;
  std::ostringstream log;
  // The log names each clip by its path, and the path's language folder shows which version was
  // played.
  w.audio().LogTo(&log);
  GameSetting::Instance()->CurrentLanguage = GameSetting::Arabic;
  AudioWorld::Resolver().PlaySoundFromKey(R::Welcome, 0);
  // Two seconds let the first line start before the language changes, so the order in the log
  // follows the order of the requests.
  w.Seconds(2);
  GameSetting::Instance()->CurrentLanguage = GameSetting::English;
  AudioWorld::Resolver().PlaySoundFromKey(R::Welcome, 0);
  w.Seconds(2);
  const std::string text = log.str();
  const auto ar = text.find("Sounds/Voice/ar/Welcome"), en = text.find("Sounds/Voice/en/Welcome");
  ASSERT_NE(ar, std::string::npos) << text;
  ASSERT_NE(en, std::string::npos) << text;
  EXPECT_LT(ar, en);

  // Every clip name either key can ask for has a clip in both languages.
  const SoundsCollection& clips = *AudioWorld::Resolver().soundsCollection;
  // All twelve draws are tried, so a missing clip cannot hide behind a rare variant. An empty name
  // means there is nothing to play for that draw.
  for (R::VOKeys k : kVoices)
    for (int draw = 0; draw < 12; ++draw) {
      const std::string name = R::VoiceClipName(k, draw);
      if (name.empty()) continue;
      EXPECT_TRUE(clips.GetVoice(name, GameSetting::Arabic)) << name;
      EXPECT_TRUE(clips.GetVoice(name, GameSetting::English)) << name;
    }
  for (R::SFXKeys k : kEffects)
    for (int draw = 0; draw < 2; ++draw) {
      const std::string name = R::SFXClipName(k, draw);
      if (!name.empty()) {
        EXPECT_TRUE(clips.GetSFX(name)) << name;
      }
    }
}

// Append starts the effect when the interval ends, giving 0.25 plus the clip. Join starts it
// together with the interval, so the 0.1 seconds do not count and the length is 0.2 plus the clip.
TEST(SoundCues, AnEffectInASequenceTakesItsClipsLengthAfterItsDelay) {
  AudioWorld w;
  const float bone = ClipLength("oneBone");
  ASSERT_GT(bone, 0.05f);
  Sequence appended = DOTween::Sequence();
  appended.AppendInterval(0.25f);
  appended.Append(AudioWorld::Resolver().PlaySFXFromKey(R::BoneMove, 0));
  EXPECT_NEAR(appended.Duration(), 0.25f + bone, 1e-3);

  const float hit = ClipLength("hitTable");
  Sequence joined = DOTween::Sequence();
  joined.AppendInterval(0.1f);
  joined.Join(AudioWorld::Resolver().PlaySFXFromKey(R::HitTable, 0.2f));
  EXPECT_NEAR(joined.Duration(), 0.2f + hit, 1e-3);

  const double start = Time::unscaledTime();
  w.Seconds(1);
  // Both sequences run from the same moment, so hitTable, due at 0.2, is heard before oneBone, due
  // at 0.25, although it was made second.
  ASSERT_EQ(w.Cues(), (std::vector<std::string>{"hitTable", "oneBone"}));
  // Counted from the end of the list, because the music track is in it too.
  EXPECT_NEAR(w.audio().played()[w.audio().played().size() - 2].at - start, 0.2, 0.05);
  EXPECT_NEAR(w.audio().played().back().at - start, 0.25, 0.05);
}

TEST(SoundCues, TheIdlePromptComesFirstAfter35SecondsThenEvery30WhileWatching) {
  AudioWorld w;
  SoundResolver& r = AudioWorld::Resolver();
  w.Frames(1);
  const double start = Time::time();
  std::vector<double> prompts;
  // Read after one frame has run, so that setting up the first target is not taken for a prompt.
  float last = r.targetTime;
  auto run = [&](float seconds) {
    const double end = Time::unscaledTime() + seconds;
    while (Time::unscaledTime() < end) {
      w.Frames(1);
      // A prompt is noticed by the target time jumping ahead by more than a second. From 35 the
      // steps of 30 give 65 and 95; the next, at 125, lies beyond the 100 seconds run.
      if (r.targetTime > last + 1) prompts.push_back(Time::time() - start);
      last = r.targetTime;
    }
  };
  run(100);
  ASSERT_EQ(prompts.size(), 3u);
  EXPECT_NEAR(prompts[0], 35, 0.1);
  EXPECT_NEAR(prompts[1], 65, 0.1);
  EXPECT_NEAR(prompts[2], 95, 0.1);

  r.isWatchingForUserAction = false;  // a game is on
  const float held = r.targetTime;
  // Sixty seconds is twice the interval, so prompts would have come due; the unchanged target
  // shows that the wait is suspended as well.
  run(60);
  EXPECT_EQ(prompts.size(), 3u);
  EXPECT_FLOAT_EQ(r.targetTime, held);
}

TEST(SoundCues, AToggleClicksOnEveryChangeAlsoAfterItsPanelIsShownAgain) {
  AudioWorld w;
  Scene& scene = w.LoadScene("toggles", [](Scene& s) {
    GameObject& obj = s.CreateObject("Music switch");
    obj.AddComponent<Toggle>();
    obj.AddComponent<ToggleSFX>();
  });
  GameObject* obj = scene.FindByPath("Music switch");
  ASSERT_NE(obj, nullptr);
  Toggle* toggle = obj->GetComponent<Toggle>();
  toggle->SetIsOn(true);
  // Hiding and showing the panel must leave exactly one listener: a lost one would give one click
  // in all, a doubled one three.
  obj->SetActive(false);
  obj->SetActive(true);
  toggle->SetIsOn(false);
  w.Seconds(0.5f);
  EXPECT_EQ(w.Cues(), (std::vector<std::string>{"ButtonClick", "ButtonClick"}));
}
