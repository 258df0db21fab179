#include "menus/FreePlaySheet.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "match/GameSetting.h"
#include "progression/ResultFlow.h"

using namespace engine;

namespace {

template <std::size_t N>
void Mark(const std::array<Ref<Button>, N>& buttons, int chosen, const SpriteRef& on, const SpriteRef& off) {
  for (std::size_t i = 0; i < N; ++i) {
    Button* b = buttons[i].get();
    if (!b) continue;
    if (Image* img = b->GetComponent<Image>()) img->sprite = static_cast<int>(i) == chosen ? on : off;
  }
}

}  // namespace

void FreePlaySheet::Awake() {
  if (!Current) Current = this;
}

void FreePlaySheet::OnDestroy() {
  if (Current == this) Current.reset();
}

void FreePlaySheet::Start() {
  // The last free game's choices come back; a streak game leaves the defaults.
  const GameSetting* settings = GameSetting::Instance();
  mode = settings->playMode;
  strength = settings->seatStrength[1];
  ShowChoices();
}

void FreePlaySheet::ShowChoices() {
  Mark(modeButtons, static_cast<int>(mode), chosenPicture, otherPicture);
  Mark(strengthButtons, static_cast<int>(strength), chosenPicture, otherPicture);
}

void FreePlaySheet::ChooseMode(int index) {
  if (index < 0 || index > static_cast<int>(DominoRules::PlayMode::AllFives)) return;
  mode = static_cast<DominoRules::PlayMode>(index);
  ShowChoices();
}

void FreePlaySheet::ChooseStrength(int index) {
  if (index < 0 || index > static_cast<int>(DominoRules::Strength::Hard)) return;
  strength = static_cast<DominoRules::Strength>(index);
  ShowChoices();
}

void FreePlaySheet::StartGame() {
  if (leaving_) return;
  leaving_ = true;
  static constexpr const char* kModeNames[] = {"Draw", "Block", "AllFives"};
  ResultFlow::LogEvent("Start", "FreePlay", kModeNames[static_cast<int>(mode)]);
  GameSetting::Instance()->SetUpFreeGame(mode, strength);
  SceneManager::LoadScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
}

void FreePlaySheet::Close() {
  if (leaving_) return;
  if (ZelboHelpers::NavigationController* nav = navigation.get()) nav->NavigateBack();
}
