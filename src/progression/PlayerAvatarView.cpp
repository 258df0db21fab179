/*
 * Shows one player's badge and runs the turn countdown on it. SetPlayerData binds the player and
 * fills in picture, flag and name. StartMove begins a turn, FixedUpdate counts it down while
 * isActive is set, and the turn's display ends through EndMove, StopTimer or TimeRanOut. The
 * countdown runs only for a bound network player, and MissedMove and RecoverDots work the
 * missed-move marks from that player's kickTimes.
 */
#include "progression/PlayerAvatarView.h"

#include <algorithm>

#include "match/AppConfig.h"
#include "localization/LanguageSwitch.h"
#include "match/GameSetting.h"
#include "progression/AvatarDataContainer.h"
#include "progression/PlayerRecordLink.h"

using namespace engine;

namespace {
// An image with no picture would draw as a plain rectangle; with none it shows nothing.
void ShowPicture(Image* image, const SpriteRef& picture) {
  if (!image) return;
  image->sprite = picture;
  image->SetEnabled(picture != nullptr);
}
}  // namespace

SpriteRef PlayerAvatarView::GetAvatar() const { return avatarImage ? avatarImage->sprite : nullptr; }
SpriteRef PlayerAvatarView::GetFlag() const { return flagImage ? flagImage->sprite : nullptr; }
std::string PlayerAvatarView::GetName() const { return playerName ? playerName->text : std::string(); }

void PlayerAvatarView::SetPlayerData(PlayerRef player) {
  bindedPlayer = std::move(player);
  // Binding no player empties the badge, so the previous player's picture and name do not linger.
  if (!bindedPlayer) {
    Debug::LogWarning("PlayerAvatarView: bound to no player; the badge is left empty");
    ShowPicture(avatarImage.get(), nullptr);
    ShowPicture(flagImage.get(), nullptr);
    if (playerName) playerName->text.clear();
    return;
  }

  // The view's own isMainPlayer chooses where the picture comes from; the name fallback further
  // down asks the bound record's flag instead.
  SpriteRef avatar;
  if (isMainPlayer) {
    // The human's picture is the chosen avatar of the player record, whatever the seat's
    // record carries.
    if (auto index = PlayerRecordLink::AvatarIndex()) {
      avatar = AvatarDataContainer::GetAvatarByID(*index);
    } else {
      Debug::LogWarning("PlayerAvatarView: no player record to read the avatar index from; no picture shown");
    }
  } else {
    avatar = bindedPlayer->avatarImage;
  }
  ShowPicture(avatarImage.get(), avatar);
  ShowPicture(flagImage.get(), bindedPlayer->avatarFlag);

  GameSetting* settings = GameSetting::Instance();
  // Arabic names appear only outside internet games; an internet game shows the English name
  // whatever the language setting. The text direction follows the same choice.
  const bool arabic = !settings->internetGame && settings->CurrentLanguage == GameSetting::Arabic;
  if (playerName) {
    playerName->text = arabic ? bindedPlayer->avatarNameAr : bindedPlayer->avatarNameEn;
    // A first launch offline has no name yet: the plate says who sits there instead of
    // standing empty. Nothing is stored.
    if (playerName->text.empty() && bindedPlayer->isMainPlayer)
      playerName->text = Localization::RenderIn(LanguageSwitch::CurrentLanguageLocale(), "Game", "You");
    playerName->rightToLeft = arabic;
  }
}

void PlayerAvatarView::Start() {
  if (!GameSetting::Instance()->internetGame || !yourTurn) return;
  RectTransform& rt = yourTurn->transform();
  sizeDeltaYourTurn = rt.sizeDelta;
  // An endless pulse, one second each way: a 100 by 40 highlight swells to 105 by 46 and shrinks
  // back.
  DOSizeDelta(rt, {sizeDeltaYourTurn.x * 1.05f, sizeDeltaYourTurn.y * 1.15f}, 1.f)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
}

void PlayerAvatarView::StartMove() {
  useTimer = false;
  if (timerImage && BoundToNetworkPlayer()) {
    if (yourTurn) DOFade(*yourTurn, 1.f, 0.5f);
    StartTimer();
  }
}

void PlayerAvatarView::StartTimer() {
  // Lets a countdown start once; isFirstMove must be true again before another can begin, so
  // repeated StartMove calls do not refill the clock.
  if (!isFirstMove) return;
  isFirstMove = false;
  timerCounter = AppConfig::PLAYER_TIMER;
  tintedRed_ = false;
  if (timerImage) {
    timerImage->fillAmount = 1;
    DOFade(*timerImage, 1.f, 0.2f);
  }
  isActive = true;
}

void PlayerAvatarView::FixedUpdate() {
  if (!isActive) return;
  // The counter may dip below zero before the turn ends: with 0.01 seconds left and steps of 0.02,
  // one step brings it to -0.01 and the next calls TimeRanOut. Losing the network player ends the
  // countdown at once in the same way.
  if (timerCounter >= 0 && BoundToNetworkPlayer()) {
    timerCounter -= Time::fixedDeltaTime;
    useTimer = true;
    if (timerImage) timerImage->fillAmount = Mathf::Clamp01(timerCounter / AppConfig::PLAYER_TIMER);
    // One tint per turn: starting it again every step would pile up tweens.
    if (timerCounter < 5 && !tintedRed_ && yourTurn) {
      tintedRed_ = true;
      DOColor(*yourTurn, Color(1, 0, 0, yourTurn->color.a), 0.5f);
    }
    return;
  }
  TimeRanOut();
}

void PlayerAvatarView::TimeRanOut() {
  // Cleared first, so the next fixed step does not run the time-out again. The rocks are then
  // refreshed for any seat that has the hook, but only the main player's colliders are switched
  // off.
  isActive = false;
  if (isMainPlayer && seatRocksColliderEnable) seatRocksColliderEnable(false);
  if (seatRefreshRocksPosition) seatRefreshRocksPosition();
  timerCounter = 0;
  if (timerImage) timerImage->fillAmount = 0;
}

void PlayerAvatarView::EndMove() {
  if (!timerImage) return;
  if (yourTurn) {
    // The callback holds its own reference, not the view, and tests it because the image may be
    // gone when the fade ends. White at zero alpha also removes the red tint before the next turn.
    Ref<Image> highlight = yourTurn;
    DOFade(*yourTurn, 0.f, 0.5f).OnComplete([highlight] {
      if (highlight) highlight->color = Color(1, 1, 1, 0);
    });
  }
  isActive = false;
  Ref<Image> ring = timerImage;
  DOFade(*timerImage, 0.f, 0.2f).OnComplete([ring] {
    if (ring) ring->fillAmount = 0;
  });
}

void PlayerAvatarView::StopTimer() {
  // Stops the count and fades the ring, but unlike EndMove leaves its fill and the highlight as
  // they are.
  isActive = false;
  if (timerImage) DOFade(*timerImage, 0.f, 0.1f);
}

// Hides the small dip below zero on the last step: -0.01 reads as 0.
float PlayerAvatarView::GetTimer() const { return std::max(0.f, timerCounter); }

void PlayerAvatarView::MissedMove() {
  if (!bindedPlayer) return;
  // kickTimes is the index of the mark to play and is not changed here. With three marks, 0 to 2
  // play one and 3 does nothing.
  const int mark = bindedPlayer->kickTimes;
  if (mark < 0 || mark >= static_cast<int>(missedMove.size()) || !missedMove[mark]) return;
  Image& image = *missedMove[mark];
  RectTransform& rt = image.transform();
  // Grows for 0.2 seconds, holds for 0.1, then shrinks for 0.2. Join runs the fade alongside the
  // shrink, so the mark is gone after 0.5 seconds.
  Sequence s = DOTween::Sequence();
  s.Append(DOScale(rt, Vector3(1.2f, 1.2f, 0), 0.2f));
  s.AppendInterval(0.1f);
  s.Append(DOScale(rt, Vector3(1, 1, 0), 0.2f));
  s.Join(DOFade(image, 0.f, 0.2f));
}

void PlayerAvatarView::RecoverDots() {
  for (const Ref<Image>& mark : missedMove)
    if (mark) DOFade(*mark, 1.f, 0.2f);
  // Back to 0 along with the visible marks, so the index starts again at the first one.
  if (bindedPlayer) bindedPlayer->kickTimes = 0;
}

void PlayerAvatarView::UpdateTimer(bool, std::function<void()>) {}
