#include "audio/SoundResolver.h"

using namespace engine;

void SoundResolver::PlaySoundFromKey(VOKeys key, float delay) {
  auto play = Bind(this, [key](SoundResolver& self) { self.onVoiceCue.Invoke(key); });
  if (delay <= 0) {
    play();
    return;
  }
  DOTween::Delay(delay).OnComplete(play);
}

Sequence SoundResolver::PlaySFXFromKey(SFXKeys key, float delay) {
  Sequence s = DOTween::Sequence();
  if (key == MenuSlide) return s;
  s.InsertCallback(delay > 0 ? delay : 0, Bind(this, [key](SoundResolver& self) { self.onEffectCue.Invoke(key); }));
  return s;
}
