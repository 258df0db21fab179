/*
 * Animates a row of images to match the recorded streak, pouring segments in from the first or
 * draining them from the last. A single stored coroutine handle is shared by both directions, and
 * each new animation stops the previous one so that two never write the same images.
 */
#include "progression/StreakSegmentsBar.h"

#include <algorithm>

#include "online/PlayFabDataManager.h"

using namespace engine;

// Without a player record the bar shows no wins; a recorded 12 is held at 10.
int StreakSegmentsBar::Streak() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return m ? std::clamp(m->playFabData.CurrentWinsNumber, 0, 10) : 0;
}

// The bounds check lets the loops run to the streak even when fewer images are set.
void StreakSegmentsBar::SetFill(int i, float amount) {
  if (i >= 0 && i < static_cast<int>(fillImages.size()) && fillImages[i]) fillImages[i]->fillAmount = amount;
}

void StreakSegmentsBar::Init() { FillImagesAndContinue(); }

void StreakSegmentsBar::FillImagesAndContinue() {
  StopCoroutine(running_);
  running_ = StartCoroutine(FillAndContinue());
}

void StreakSegmentsBar::UpdateBar(bool increase) {
  StopCoroutine(running_);
  running_ = StartCoroutine(increase ? Fill(Streak()) : Drain(Streak()));
}

Routine StreakSegmentsBar::FillAndContinue() { co_await Fill(Streak()); }

// Each segment fills in four quick steps, so the bar seems to pour.
Routine StreakSegmentsBar::Fill(int wins) {
  static constexpr float kSteps[] = {0.2f, 0.4f, 0.8f, 1.0f};
  for (int i = 0; i < wins; ++i) {
    for (float amount : kSteps) {
      co_await WaitForSecondsRealtime(0.05f);
      SetFill(i, amount);
    }
  }
}

Routine StreakSegmentsBar::Drain(int wins) {
  static constexpr float kSteps[] = {1.0f, 0.8f, 0.4f, 0.0f};
  // Segments past the streak empty at once: a drain leaves nothing above it.
  for (int i = wins; i < static_cast<int>(fillImages.size()); ++i) SetFill(i, 0);
  // Runs from the last won segment back to the first. A streak of 3 takes 12 steps of 0.05
  // seconds, about 0.6 seconds.
  for (int i = wins - 1; i >= 0; --i) {
    for (float amount : kSteps) {
      co_await WaitForSecondsRealtime(0.05f);
      SetFill(i, amount);
    }
  }
}
