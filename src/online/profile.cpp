#include "online/profile.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "localization/CopyToClipBoard.h"
#include "menus/MenuRequests.h"
#include "online/PlayFabDataManager.h"
#include "platform/localization.h"
#include "progression/AvatarDataContainer.h"
#include "rewards/ExtraCoinsScene.h"
#include "rewards/FlyCurrency.h"
#include "state/PrefsManager.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::SceneInfoPtr;

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

// The entry of "Menus" with the value as its argument "0", kept in the selected locale.
void ShowLocalized(const Ref<Text>& label, const char* entry, int value) {
  if (Text* t = label.get()) BindText(*t, LocalizedString("Menus", entry).Arg("0", value));
}

}  // namespace

void profile::OnEnable() {
  PlayFabDataManager::OnAvatarChanged.Subscribe(*this, [this](int index) { UpdateAvatar(index); });
  NavigationManager::OnPopScene.Subscribe(
      *this, [this](const SceneInfoPtr& from, const SceneInfoPtr& to) { OnScenePopped(from, to); });
}

void profile::OnDisable() {
  PlayFabDataManager::OnAvatarChanged.Unsubscribe(*this);
  NavigationManager::OnPopScene.Unsubscribe(*this);
}

void profile::Start() {
  if (NavigationController* nav = ZelboHelpers::NavigationController::Of(*this)) ownScene_ = nav->CurrentScene;
  ShowRecord();
}

void profile::ShowRecord() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  const PlayFabData& r = m->playFabData;
  // The id alone, read left to right in every language; its caption is the screen's.
  SetText(playerId, r.PlayfabID);
  if (Text* t = playerId.get()) t->rightToLeft = false;
  ShowLocalized(playerScore, "Score", r.Score);
  ShowLocalized(playerUlvaro, "Ulvaro", r.UlvaroStreaks);
  // No completed streak posted: no place to show, not a place of 0.
  if (Text* t = playerRank.get(); t && r.Rank <= 0) BindText(*t, LocalizedString("Profile", "NotRanked"));
  else ShowLocalized(playerRank, "Rank", r.Rank);
  SetText(playerSkins, std::to_string(PrefsManager::skinunlocked()));
  SetText(playerWins, std::to_string(PrefsManager::WinsNumber()));
  SetText(playerStreak, std::to_string(r.UlvaroStreaks));
  SetText(playerMatches, std::to_string(PrefsManager::playedmatches()));
  ShowNameAndAvatar();
}

void profile::ShowNameAndAvatar() {
  // Before the first login there is no name yet.
  const std::string name = PrefsManager::PlayerName();
  SetText(playerName, name.empty() ? Localization::Render("Profile", "NoName") : name);
  if (Text* t = playerName.get()) t->rightToLeft = Localization::SelectedLocale().rightToLeft;
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) UpdateAvatar(m->playFabData.AvatarIndex);
}

void profile::UpdateAvatar(int index) {
  if (Image* img = PlayerAvatar.get()) img->sprite = AvatarDataContainer::GetAvatarByID(index);
}

void profile::OnScenePopped(const SceneInfoPtr&, const SceneInfoPtr& to) {
  if (ownScene_ && to == ownScene_) ShowNameAndAvatar();
}

void profile::CopyTo() {
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) CopyToClipBoard::CopyToClipboard(m->playFabData.PlayfabID);
}

void profile::OnEditProfileButtonClick() {
  if (NavigationController* nav = ZelboHelpers::NavigationController::Of(*this))
    nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_01MainMenu_ProfileEdit_Scene_ProfileEdit, true);
  MenuRequests::MarkTabsInMainMenu.Invoke(false);
}

void profile::OnGamesButtonClick() {
  if (closing_) return;
  if (NavigationController* nav = ZelboHelpers::NavigationController::Of(*this))
    nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_01MainMenu_GamesHistory, true);
}

void profile::OnExitButtonClicked() {
  // A second tap while the screen is on its way out would close the screen below it.
  if (closing_) return;
  closing_ = true;
  MenuRequests::MarkTabsInMainMenu.Invoke(true);
  MenuRequests::ShowTabs.Invoke(true);
  NavigationController* nav = ZelboHelpers::NavigationController::Of(*this);
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m || !m->playFabData.FirstLaunch) {
    if (nav) nav->NavigateBack();
    return;
  }
  // The welcome coins go in the save that ends the first launch: neither without the other.
  // The reward screen opened next only shows them landing.
  m->playFabData.FirstLaunch = false;
  m->UpdatePlayerCoins(ExtraCoinsScene::kWelcomeCoins);
  FlyCoins::HoldBack(ExtraCoinsScene::kWelcomeCoins);
  if (nav) nav->NavigateBack(nullptr, -1, ZelboHelpers::SceneResult(true));
}
