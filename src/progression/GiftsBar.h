#pragma once
// The gifts bar as the result screen calls it: ten segments that follow the winning streak.
// The bar that gives the coin gifts and the mega gift comes with the rewards and fills this
// in (its record, check marks and gifts); until then StreakSegmentsBar shows the streak alone.

#include "platform/engine.h"

class GiftsBar : public engine::Component {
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
