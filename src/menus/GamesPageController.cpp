#include "menus/GamesPageController.h"

#include "kit/VerticalListLayout.h"
#include "menus/GameHandsController.h"
#include "menus/GamesHistoryText.h"
#include "platform/localization.h"

using namespace engine;
using ZelboHelpers::NavigationController;

namespace {

using namespace GamesHistoryText;

}  // namespace

void GameHistoryListing::SetGame(const PlayedGame& game) {
  if (Text* t = dateText.get()) t->text = LocalTime(game.date);
  if (Text* t = modeText.get()) BindText(*t, {kTable, ModeEntry(game.mode)});
  if (Text* t = kindText.get()) BindText(*t, {kTable, game.freeGame ? "FreeGame" : "StreakGame"});
  if (Text* t = opponentText.get()) ShowOpponent(*t, game);
  if (Text* t = resultText.get()) {
    BindText(*t, {kTable, game.won ? "Won" : "Lost"});
    t->color = game.won ? Color::FromHex(0x7CE08A) : Color::FromHex(0xFF8A7A);
  }
  if (Text* t = pointsText.get())
    BindText(*t, LocalizedString(kTable, game.mode == "allfives" ? "Points" : "Pips").Arg("0", game.points));
  if (Text* t = lengthText.get())
    BindText(*t, LocalizedString(kTable, "Length").Arg("0", game.seconds / 60).Arg("1", game.seconds % 60));
}

void GamesPageController::Start() {
  GamesHistory history(GamesHistory::PathIn(Application::persistentDataPath()));
  history.Load();
  const auto& games = history.games();
  if (GameObject* note = emptyNote.get()) note->SetActive(games.empty());
  RectTransform* container = rowsContainer.get();
  if (!container || !rowTemplate) return;
  for (std::size_t i = 0; i < games.size(); ++i) {
    GameObject& row = rowTemplate.Instantiate(container);
    auto* listing = row.GetComponent<GameHistoryListing>();
    if (!listing) continue;
    listing->SetGame(games[i]);
    if (engine::Button* b = listing->button.get())
      b->onClick.Subscribe(Bind(this, [index = static_cast<int>(i)](GamesPageController& self) { self.OpenGame(index); }));
    listings.emplace_back(listing);
  }
  if (auto* layout = container->gameObject().GetComponent<ZelboHelpers::VerticalListLayout>()) layout->Arrange();
}

void GamesPageController::OpenGame(int index) {
  if (closing_) return;
  GameHandsController::Open(*this, index);
}

void GamesPageController::OnCloseButtonClicked() {
  if (closing_) return;
  closing_ = true;
  if (NavigationController* nav = ZelboHelpers::NavigationController::Of(*this)) nav->NavigateBack();
}
