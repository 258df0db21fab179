#pragma once
// What the result screen asks of a gifts bar: the bar of ten segments that follows the
// winning streak. The bar that gives the coin gifts and the mega gift lives with the rewards
// and fills this in; StreakSegmentsBar shows the streak alone until then.

#include "platform/engine.h"

class IGiftsBar : public engine::Component {
 public:
  // The fill-and-continue routine, as the lose face and the main menu start it.
  virtual void Init() = 0;
  // The same routine, when the win face's animation reaches the bar.
  virtual void FillImagesAndContinue() = 0;
  // Fill (true) or drain (false) the segments up to the streak.
  virtual void UpdateBar(bool increase) = 0;
  // Forget the gifts given in this streak.
  virtual void ResetGiftBar() = 0;
};
