/*
 * Puts one table theme on the tiles, the background and the background's child images.
 * SetStartTheme chooses the index, from the player record or as a fallback for network games, and
 * ApplyTheme does the work and writes the index back to the record. Start only supplies a default
 * background, so it may run before or after them.
 */
#include "match/ThemesViewController.h"

#include "match/App.h"
#include "match/GameSetting.h"
#include "match/RockView.h"
#include "online/PlayFabDataManager.h"
#include "rewards/ThemeView.h"

using namespace engine;

namespace {

void ForEachBelow(GameObject& root, const std::function<void(GameObject&)>& visit) {
  RectTransform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    visit(child);
    ForEachBelow(child, visit);
  }
}

}  // namespace

void ThemesViewController::Start() {
  // The tiles may have taken a theme before this first frame; its table stays.
  if (backgroundImage && !themeApplied_) backgroundImage->sprite = App::Instance()->b1;
}

void ThemesViewController::SetStartTheme() {
  PlayFabDataManager* record = PlayFabDataManager::Current.get();
  const int i = record ? record->playFabData.GameThemeIndex : -1;
  if (i != -1) {
    ApplyTheme(i);
    return;
  }
  // With no stored theme, index -1, a local game keeps the look it has.
  if (GameSetting::Instance()->internetGame) {
    // On success ApplyTheme also stores the 0 when there is a record, so a later call finds a
    // theme and does not invoke themeHintClosing.
    ApplyTheme(0);
    if (themeHintClosing) themeHintClosing();
  }
}

void ThemesViewController::ApplyTheme(int index) {
  const auto& collection = App::Instance()->themes;
  if (!collection || index < 0 || index >= static_cast<int>(collection->themesList.size())) {
    Debug::LogWarning("ThemesViewController: no theme " + std::to_string(index) + "; tiles keep their pictures");
    return;
  }
  const ThemeView& theme = collection->themesList[index];
  GameObject& root = rocksRoot ? rocksRoot->gameObject() : gameObject();
  ForEachBelow(root, [&](GameObject& o) {
    if (RockView* rock = o.GetComponent<RockView>()) rock->SetTheme(theme);
  });
  if (backgroundImage) {
    backgroundImage->sprite = theme.tableBackground ? theme.tableBackground : App::Instance()->b1;
    ForEachBelow(backgroundImage->gameObject(), [&](GameObject& o) {
      if (o.GetComponent<Image>()) o.SetActive(theme.needUseBGChilds);
    });
  }
  currentThemeIndex = index;
  // Set only on success: after a bad index Start still shows the default background.
  themeApplied_ = true;
  if (PlayFabDataManager* record = PlayFabDataManager::Current.get()) record->playFabData.GameThemeIndex = index;
}
