#pragma once
// Plays, pauses, restarts and seeks the video on its object, and reports how far it is.

#include "platform/engine.h"

class PlayOnEditor : public engine::Component {
 public:
  float CurrSeek = 0, LastSeek = 0;
  void Update() override;
  float GetSeek() const;
  void PlayVideo();
  void PauseVideo();
  void RestartVideo();
  void SeekVideo(float normalized);

 private:
  engine::VideoPlayer* Video() const { return GetComponent<engine::VideoPlayer>(); }
};
