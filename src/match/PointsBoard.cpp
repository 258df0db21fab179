#include "match/PointsBoard.h"

#include "match/GameController.h"
#include "match/Player.h"
#include "match/PlayModes.h"
#include "match/PlayerView.h"
#include "match/RoundController.h"
#include "platform/localization.h"

using namespace engine;

namespace {

int ScoreOf(const Ref<PlayerView>& seat) {
  const PlayerView* s = seat.get();
  return s && s->opponentView ? s->opponentView->score : 0;
}

}  // namespace

void PointsBoard::Start() {
  GameController* rules = gameController.get();
  if (!rules || !DominoRules::ScoresPlays(rules->playMode)) {
    gameObject().SetActive(false);
    return;
  }
  if (CanvasGroup* g = callGroup.get()) g->alpha = 0;
  rules->PlayScored.Subscribe(*this, &PointsBoard::OnPlayScored);
  ShowScores();
}

void PointsBoard::OnDestroy() {
  call_.Kill();
  if (GameController* rules = gameController.get()) rules->PlayScored.Unsubscribe(*this);
}

void PointsBoard::ShowScores() {
  const GameController* rules = gameController.get();
  Text* text = scoresText.get();
  if (!rules || !text) return;
  int human = 0, rival = 0;
  for (const Ref<PlayerView>& seat : rules->players) {
    if (!seat) continue;
    (seat->isMainPlayer ? human : rival) = std::max(seat->isMainPlayer ? human : rival, ScoreOf(seat));
  }
  const int target = RoundController::Instance()->finishedPointsNumber;
  BindText(*text, LocalizedString("Game", "Scores")
                      .Arg("0", human)
                      .Arg("1", rival)
                      .Arg("2", target > 0 ? target : DominoRules::kPointsTarget));
}

void PointsBoard::OnPlayScored(PlayerView* seat, int points) {
  ShowScores();
  const GameController* rules = gameController.get();
  CanvasGroup* group = callGroup.get();
  Text* text = callText.get();
  if (!rules || !group || !text || points <= 0) return;
  const int i = rules->SeatIndex(seat);
  if (i < 0 || i >= static_cast<int>(callPlaces.size()) || !callPlaces[i]) return;
  RectTransform& call = group->transform();
  call_.Kill();
  call.SetPosition(callPlaces[i]->position());
  call.localScale = {0.6f, 0.6f, 1};
  group->alpha = 1;
  text->text = "+" + std::to_string(points);
  call_ = DOTween::Sequence();
  call_.Append(DOScale(call, 1, 0.25f).SetEase(Ease::OutBack));
  call_.Join(DOLocalMoveY(call, call.localPosition().y + kCallRise, kCallDuration).SetEase(Ease::OutQuad));
  call_.Insert(kCallDuration * 0.6f, DOFade(*group, 0, kCallDuration * 0.4f));
  call_.SetTarget(*this);
}
