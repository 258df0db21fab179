#pragma once
// What the daily gift widgets of the menu and the hearts store share: the label on the claim
// button that shows the countdown while the gift waits and the claim caption once it can be
// claimed.

#include "platform/engine.h"
#include "platform/localization.h"

class DailyGift;

namespace scenes {

// Shown on the claim button while the time server has not answered yet.
inline constexpr const char* kCheckingText = "--:--:--";

// `label` carries both the countdown and, once claimable, the caption `caption`.
void BindGiftCaption(DailyGift& gift, engine::Text& label, engine::LocalizedString caption);

// Where the gifts panel puts its cards, in reference units from the panel's top left.
namespace DailyGiftsLayout {
inline constexpr float kFirstCardY = 560, kCardPitch = 450;
inline constexpr engine::Vector2 kCardSize{1100, 420};
inline constexpr float kButtonX = 930;  // on the card, from its left edge
inline constexpr float CardY(int index) { return kFirstCardY + kCardPitch * index; }
}  // namespace DailyGiftsLayout

}  // namespace scenes
