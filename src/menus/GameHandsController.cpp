#include "menus/GameHandsController.h"

#include "kit/Scenes.h"
#include "kit/VerticalListLayout.h"
#include "match/RockView.h"
#include "menus/GamesHistoryText.h"
#include "platform/localization.h"

using namespace engine;
using namespace GamesHistoryText;
using ZelboHelpers::NavigationController;

namespace {

const char* ActionEntry(const PlayedGame::Move& move) {
  if (move.kind == PlayedGame::MoveKind::Draw) return "Drew";
  if (move.kind == PlayedGame::MoveKind::Pass) return "Passed";
  return move.atTop ? "PlayedTop" : "PlayedBottom";
}

}  // namespace

GameObject* GameHandsController::PlaceTile(const Template& tile, RectTransform* parent, PlayedGame::Tile t) {
  if (!tile || !parent) return nullptr;
  GameObject& obj = tile.Instantiate(parent);
  if (auto* rock = obj.GetComponent<RockView>()) {
    rock->SetRockDotsNumber(t.top, t.bottom);
    rock->ShowRockDots();
  }
  return &obj;
}

void GameHandsController::ShowHand(const std::vector<PlayedGame::Tile>& hand, RectTransform* parent) {
  const float first = -kHandPitch * static_cast<float>(hand.size() - 1) / 2;
  for (std::size_t i = 0; i < hand.size(); ++i)
    if (GameObject* tile = PlaceTile(tileTemplate, parent, hand[i]))
      tile->transform().anchoredPosition = {first + kHandPitch * static_cast<float>(i), 0};
}

void GameMoveListing::SetMove(int number, const PlayedGame::Move& move, const PlayedGame& game, const Template& tile) {
  if (Text* t = numberText.get()) t->text = std::to_string(number);
  if (Text* t = whoText.get()) {
    if (move.seat == 0) BindText(*t, {kTable, "You"});
    else ShowOpponent(*t, game);
  }
  if (Text* t = actionText.get()) BindText(*t, {kTable, ActionEntry(move)});
  if (move.kind != PlayedGame::MoveKind::Pass) GameHandsController::PlaceTile(tile, tileSlot.get(), move.tile);
}

void GameHandsController::Start() {
  int index = 0;
  if (NavigationController* nav = ZelboHelpers::NavigationController::Of(*this); nav && nav->CurrentScene)
    if (const int* asked = nav->CurrentScene->Input<int>()) index = *asked;
  GamesHistory history(GamesHistory::PathIn(Application::persistentDataPath()));
  history.Load();
  const bool there = index >= 0 && index < static_cast<int>(history.games().size());
  if (GameObject* note = emptyNote.get()) note->SetActive(!there);
  if (there) Show(history.games()[index]);
}

void GameHandsController::Show(const PlayedGame& game) {
  if (Text* t = computerName.get()) ShowOpponent(*t, game);
  if (Text* t = summaryText.get())
    BindText(*t, LocalizedString(kTable, std::string(game.won ? "Won" : "Lost") + (game.mode == "allfives" ? "Points" : "Pips"))
                     .Arg("0", game.points));
  ShowHand(game.hands[0], playerHand.get());
  ShowHand(game.hands[1], computerHand.get());
  RectTransform* moves = movesContainer.get();
  if (!moves || !moveTemplate) return;
  int number = 0;
  for (const PlayedGame::Move& m : game.moves) {
    GameObject& row = moveTemplate.Instantiate(moves);
    if (auto* listing = row.GetComponent<GameMoveListing>()) listing->SetMove(++number, m, game, tileTemplate);
  }
  if (auto* layout = moves->gameObject().GetComponent<ZelboHelpers::VerticalListLayout>()) layout->Arrange();
}

void GameHandsController::Open(const Component& from, int index) {
  if (NavigationController* nav = ZelboHelpers::NavigationController::Of(from))
    nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_05Game_Hands, true, std::any(index));
}

void GameHandsController::OnCloseButtonClicked() {
  if (closing_) return;
  closing_ = true;
  if (NavigationController* nav = ZelboHelpers::NavigationController::Of(*this)) nav->NavigateBack();
}
