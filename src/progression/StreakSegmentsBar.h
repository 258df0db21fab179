#pragma once
// A gifts bar that only shows the streak: ten segments filled in steps, never a gift.

#include <vector>

#include "platform/engine.h"
#include "progression/GiftsBar.h"

class StreakSegmentsBar : public GiftsBar {
 public:
  std::vector<engine::Ref<engine::Image>> fillImages;  // the ten segments, in order

  void Init() override;
  void FillImagesAndContinue() override;
  void UpdateBar(bool increase) override;
  void ResetGiftBar() override {}

 private:
  engine::Routine Fill(int wins);
  engine::Routine Drain(int wins);
  engine::Routine FillAndContinue();
  void SetFill(int i, float amount);
  static int Streak();
  engine::Coroutine running_;
};
