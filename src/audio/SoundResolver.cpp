/*
 * Turns a cue key into sound in steps: DrawFor picks a number, the name function maps it to a clip
 * name, the collection finds the clip and AudioManager builds the sequence. An empty name ends the
 * path before the event fires; a missing clip does not. The fixed-step countdown uses the same
 * path for its idle prompt.
 */
#include "audio/SoundResolver.h"

#include "audio/AudioManager.h"
#include "match/GameSetting.h"

using namespace engine;

namespace {
constexpr float kFirstIdlePrompt = 35;
const char* const kWinRound[] = {"Chiwawa", "Domino", "Yougotheskills"};
const char* const kWinGame[] = {"ShareFriends", "YouWin", "Yougotheskills"};
const char* const kLostGame[] = {"HardLuck", "YouLose", "NotyourluckDay"};
}  // namespace

void SoundResolver::OnSingletonAwake() {
  // A collection assigned before waking is kept.
  if (!soundsCollection) soundsCollection = SoundsCollection::Load();
}

void SoundResolver::Start() { targetTime = kFirstIdlePrompt; }

void SoundResolver::FixedUpdate() {
  if (!isWatchingForUserAction) return;
  targetTime -= Time::fixedDeltaTime;
  // PlaySoundFromKey resets the countdown to 30 before it draws, so a prompt that stays silent
  // also waits another 30 seconds instead of being tried again on the next step.
  if (targetTime < 0) PlaySoundFromKey(ComeOn, 0);
}

// The upper bound is exclusive. ComeOn and LetsPlay draw 0 to 9, and VoiceClipName accepts 0 to 2
// for the first (3 in 10) and 0 to 4 for the second (5 in 10). The twelve values of the round and
// game results fall evenly on three variants, four each.
int SoundResolver::DrawFor(VOKeys key) {
  switch (key) {
    case ComeOn:
    case LetsPlay: return Random::Range(0, 10);
    case WinRound:
    case WinGame:
    case LostGame: return Random::Range(0, 12);
    default: return 0;
  }
}

int SoundResolver::DrawFor(SFXKeys key) {
  switch (key) {
    case Shuffling:
    case Win:
    case Lose: return Random::Range(0, 2);
    default: return 0;
  }
}

std::string SoundResolver::VoiceClipName(VOKeys key, int draw) {
  // Keeps the index within 0 to 2 for negative draws too: -1 % 3 is -1, and (-1 + 3) % 3 gives 2.
  const int variant = ((draw % 3) + 3) % 3;
  switch (key) {
    case Blocked: return "Blocked";
    case ComeOn: return draw <= 2 ? "Comeon" : "";
    case DoubleSix: return "DoubleSix";
    case DoubleSixStart: return "Double6YouStart";
    case LetsPlay: return draw <= 4 ? "LetsPlay" : "";
    case Pass: return "Pass";
    case ErrorBone: return "SureYouknow";
    case Welcome: return "Welcome";
    case WinRound: return kWinRound[variant];
    case WinGame: return kWinGame[variant];
    case LostGame: return kLostGame[variant];
    case Draw: return "Draw";
    case NotLuckyDay: return "NotyourluckDay";
    case PassFemale: return "PassFemale";
    case PassMale: return "PassMale";
  }
  return "";
}

std::string SoundResolver::SFXClipName(SFXKeys key, int draw) {
  switch (key) {
    case BoneMove: return "oneBone";
    // DrawFor gives 0 or 1 here; any value other than the one tested selects the second name.
    case Shuffling: return draw == 1 ? "shuffle1" : "shuffle2";
    case MenuSlide: return "";
    case DoubleBone: return "doubleBone";
    case Win: return draw == 0 ? "win1" : "win2";
    case StreakWin: return "StreakWin";
    case CoinsAdd: return "coinsAdd";
    case PickFromTable: return "pickFromTable";
    case Lose: return draw == 1 ? "lose1" : "lose2";
    case HitTable: return "hitTable";
    case StreakAdvance: return "StreakAdvance";
    case ButtonClick: return "ButtonClick";
  }
  return "";
}

void SoundResolver::PlaySoundFromKey(VOKeys key, float delay) {
  if (key == ComeOn) ResetActionTime();
  const std::string name = VoiceClipName(key, DrawFor(key));
  if (name.empty()) return;
  // Raised before the clip is looked up, so listeners also hear of cues that have no clip or come
  // while sound is off.
  onVoiceCue.Invoke(key);
  AudioClipRef clip = soundsCollection ? soundsCollection->GetVoice(name, GameSetting::Instance()->CurrentLanguage) : nullptr;
  PlaySound(clip, delay);
}

Sequence SoundResolver::PlaySFXFromKey(SFXKeys key, float delay) {
  const std::string name = SFXClipName(key, DrawFor(key));
  // Callers still get a sequence they can join, one that adds no time.
  if (name.empty()) return DOTween::Sequence();
  onEffectCue.Invoke(key);
  return PlaySound(soundsCollection ? soundsCollection->GetSFX(name) : nullptr, delay);
}

Sequence SoundResolver::PlaySound(const AudioClipRef& audioSound, float delay) {
  AudioManager* audio = AudioManager::Instance();
  Sequence s = audio->PlaySound(audioSound);
  // With sound off the sequence stays empty: a cue then takes no time at all.
  if (delay > 0 && audio->SoundEnabled()) s.SetDelay(delay);
  return s;
}
