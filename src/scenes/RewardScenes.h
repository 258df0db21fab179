#pragma once
// The reward overlays: the coins and hearts reward scenes, the first-play coin bonus, and
// the hearts store.

#include "platform/engine.h"

namespace scenes {

void BuildBonusScene(engine::Scene& scene);
void BuildBonusHeartScene(engine::Scene& scene);
void BuildRewardingBonus(engine::Scene& scene);
void BuildHeartsStore(engine::Scene& scene);

// Where things sit, in reference units from the top left, for scripts and tests.
namespace RewardLayout {
inline constexpr float kCollectX = 621, kCollectY = 1700;   // the reward scenes' collect button
inline constexpr float kClaimX = 621, kClaimY = 1420;       // the first-play bonus's claim button
// The hearts store: rows one under the other, the buy buttons on their right.
inline constexpr float kStoreFirstRowY = 760, kStoreRowPitch = 250, kStoreBuyX = 900;
inline constexpr float StoreRowY(int i) { return kStoreFirstRowY + i * kStoreRowPitch; }
inline constexpr float kStoreCloseX = 1040, kStoreCloseY = 420;
// The main menu's mega gift: the chest to tap.
inline constexpr float kChestX = 621, kChestY = 1060;
}  // namespace RewardLayout

}  // namespace scenes
