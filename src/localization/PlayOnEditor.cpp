/*
 * Wraps the video player beside it, looking it up on each call and doing nothing if there is none.
 */
#include "localization/PlayOnEditor.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void PlayOnEditor::Update() { CurrSeek = LastSeek = GetSeek(); }

float PlayOnEditor::GetSeek() const {
  VideoPlayer* v = Video();
  // Avoids dividing by zero before a frame count is known; frame 30 of 120 reports 0.25.
  if (!v || v->frameCount() <= 0) return 0;
  return std::max(0.f, static_cast<float>(v->frame()) / static_cast<float>(v->frameCount()));
}

void PlayOnEditor::PlayVideo() {
  if (VideoPlayer* v = Video()) v->Play();
}

void PlayOnEditor::PauseVideo() {
  if (VideoPlayer* v = Video()) v->Pause();
}

void PlayOnEditor::RestartVideo() {
  if (VideoPlayer* v = Video()) {
    // Stopping first makes Play begin anew instead of resuming.
    v->Stop();
    v->Play();
  }
}

void PlayOnEditor::SeekVideo(float normalized) {
  if (VideoPlayer* v = Video()) v->SetFrame(std::llround(static_cast<double>(v->frameCount()) * normalized));
}
