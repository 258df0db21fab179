// Audio sources through the engine's audio device, the animator's states, and the video
// stand-in's loop point.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// Carries a name and a length but no sound data. The audio test compares names and elapsed time,
// so that is enough.
AudioClipRef Clip(const std::string& name, float length) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->length = length;
  return c;
}
}  // namespace

class UIMediaTest : public EngineTest {};

TEST_F(UIMediaTest, AudioSourcePlaysThroughTheDeviceUntilTheClipEnds) {
  AudioSource* music = nullptr;
  AudioSource* sfx = nullptr;
  LoadScene("Media/Audio", [&](Scene& s) {
    GameObject& obj = s.CreateObject("Audio");
    music = &obj.AddComponent<AudioSource>();
    music->clip = Clip("Theme", 1.0f);
    music->playOnAwake = true;
    sfx = &s.CreateObject("Effects").AddComponent<AudioSource>();
  });
  // playOnAwake was set while the scene was being built, so one frame is enough to start the clip
  // without a call to Play.
  Frames(1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"Theme"});
  music->Pause();
  // Longer than the whole one-second clip. If time counted during a pause, the clip would be over
  // by now.
  Seconds(2);
  EXPECT_FALSE(music->isPlaying());
  music->UnPause();
  EXPECT_TRUE(music->isPlaying()) << "a pause does not use up the clip";
  // Just past the clip's full second, which was still almost unplayed when it was paused.
  Seconds(1.1f);
  EXPECT_FALSE(music->isPlaying());

  sfx->clip = Clip("Click", 0.2f);
  sfx->PlayDelayed(0.5f);
  // 0.3 s is inside the 0.5 s delay. After the next 0.3 s the total is 0.6, so the 0.2 s clip is
  // halfway through and still playing.
  Seconds(0.3f);
  EXPECT_FALSE(sfx->isPlaying());
  Seconds(0.3f);
  EXPECT_TRUE(sfx->isPlaying());
  sfx->gameObject().SetActive(false);
  EXPECT_FALSE(sfx->isPlaying()) << "deactivating stops it";

  sfx->gameObject().SetActive(true);
  sfx->mute = true;
  sfx->PlayOneShot(Clip("Muted", 1));
  // The muted one-shot must not show up in the list of played sounds, and switching the object
  // back on must not have played Click again.
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Theme", "Click"}));
  music->gameObject().SetActive(false);
  music->gameObject().SetActive(true);
  EXPECT_TRUE(music->isPlaying()) << "play on awake plays again when re-enabled";
}

TEST_F(UIMediaTest, AnimatorTriggersEnterTheirStates) {
  Animator* anim = nullptr;
  std::vector<std::string> entered;
  LoadScene("Media/Anim", [&](Scene& s) {
    anim = &s.CreateObject("Gift").AddComponent<Animator>();
    // The action is given with the state, while onStateEntered reports entries from outside. Both
    // write to the same list so that their order can be checked.
    anim->AddState("Open", [&](Animator&) { entered.push_back("Open action"); });
    anim->AddTrigger("OpenGift", "Open");
    anim->onStateEntered += [&](const std::string& st) { entered.push_back(st); };
  });
  anim->SetTrigger("OpenGift");
  // An unknown trigger is logged and leaves the current state alone.
  anim->SetTrigger("Missing");
  EXPECT_EQ(anim->currentState(), "Open");
  // The state's own action runs before the event, so listeners see its effects already in place.
  EXPECT_EQ(entered, (std::vector<std::string>{"Open action", "Open"}));
  EXPECT_TRUE(Logged("Missing"));
}

TEST_F(UIMediaTest, VideoStandInReachesItsLoopPoint) {
  VideoPlayer* video = nullptr;
  int loops = 0;
  LoadScene("Media/Video", [&](Scene& s) {
    video = &s.CreateObject("Video").AddComponent<VideoPlayer>();
    video->length = 1;
    video->isLooping = true;
    video->loopPointReached += [&](VideoPlayer&) { ++loops; };
  });
  EXPECT_EQ(video->frameCount(), 30);
  video->Play();
  // Passes the end at 1 s and at 2 s, and stops halfway through the third round.
  Seconds(2.5f);
  EXPECT_EQ(loops, 2);
  EXPECT_TRUE(video->isPlaying());
  video->Pause();
  EXPECT_TRUE(video->isPaused());
  // Seeking works while paused. Frame 15 is the middle of the clip, so half a second is left.
  video->SetFrame(15);
  EXPECT_EQ(video->frame(), 15);
  video->isLooping = false;
  video->Play();
  // The end comes after half a second. The event fires without looping too, which makes three, and
  // then playback stops by itself.
  Seconds(1);
  EXPECT_EQ(loops, 3);
  EXPECT_FALSE(video->isPlaying());
}
