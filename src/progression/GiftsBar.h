#pragma once
// The gifts bar: ten segments that follow the winning streak, with a coin gift at 2, 4, 6
// and 8 wins and the mega gift at 10. All bars share one record of the gifts given (in the
// player record), so a gift is never given twice however many bars run their routine.

#include <vector>

#include "platform/engine.h"
#include "rewards/GiftBarData.h"

class GiftsBar : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> checkMark;   // four, one under each coin gift
  std::vector<engine::Ref<engine::Image>> fillImages;  // the ten segments, in order
  bool visiualOnly = false;  // shows the streak, never gives a gift
  GiftBarData giftBarData;

  static constexpr int kSegments = 10;
  static constexpr int kCoinsPerStep = 10;   // the n-th gift pays n x 10 x the arena's position
  static constexpr int kMegaGiftCoins = 1000;

  void Awake() override;

  // The fill-and-continue routine, as the lose face and the main menu start it.
  void Init();
  // The same routine, when the win face's animation reaches the bar.
  void FillImagesAndContinue();
  // Fill (true) or drain (false) the segments up to the streak.
  void UpdateBar(bool increase);
  // Empties every segment from `wins` down, and hides the check marks (after the mega gift).
  void EmptyFrom(int wins);
  // Forget the gifts given in this streak.
  void ResetGiftBar();
  void SeralizeToPrefsManager();
  void DeSeralizeFromPrefsManager();

  void CheckIfMegaGift();
  // Opens the coins reward scene; `credited`: the coins are in the record already.
  void CoinsAnimation(int amount, bool credited = false);
  void FillAchievement(int wins);

  // The current arena's place in the list of all arenas, from 1; 1 when it is not there.
  static int ArenaMultiplier();
  // What the n-th gift (1 to 4) pays in the current arena.
  static int GiftAmount(int n) { return ArenaMultiplier() * kCoinsPerStep * n; }

 private:
  engine::Routine FillAndContinue();
  engine::Routine AwardPlayer(int giftNumber);
  engine::Routine Fill(int wins);
  engine::Routine Drain(int wins);
  void SetFill(int i, float amount);
  static int Streak();
  engine::Coroutine running_;
};
