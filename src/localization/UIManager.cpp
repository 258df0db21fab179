/*
 * Reads the saved orientation and player count and settles the screen in two steps. Awake keeps
 * one canvas and points the shared panel references at that layout's panels, then Start activates
 * and destroys the matching component lists.
 */
#include "localization/UIManager.h"

#include "platform/kvstore.h"

using namespace engine;

namespace {

void DestroyObject(Ref<GameObject>& obj) {
  if (GameObject* o = obj.get()) Object::Destroy(o);
}

void Activate(Ref<GameObject>& obj) {
  if (GameObject* o = obj.get()) o->SetActive(true);
}

}  // namespace

void UIManager::Awake() {
  instance = this;
  const bool portrait = PlayerPrefs::GetInt(kOrientationKey, 0) != 0;
  if (portrait) {
    DestroyObject(landscapeCanvas);
    Activate(portraitCanvas);
  } else {
    DestroyObject(portraitCanvas);
    Activate(landscapeCanvas);
  }
  // The stored value is a choice, not a count: 0 means two players and 1 means four. The
  // references of the other choice are left unset here.
  switch (PlayerPrefs::GetInt(kNumOfPlayersKey, 0)) {
    case 0:
      twoPlayersScorePanel = portrait ? portraitTwoPlayersScorePanel : landscapeTwoPlayersScorePanel;
      twoPlayersResultsPanel = portrait ? portraitTwoPlayersResultsPanel : landscapeTwoPlayersResultsPanel;
      break;
    case 1:
      fourPlayersScorePanel = portrait ? portraitFourPlayersScorePanel : landscapeFourPlayersScorePanel;
      fourPlayersResultsPanel = portrait ? portraitFourPlayersResultsPanel : landscapeFourPlayersResultsPanel;
      break;
    default:
      break;  // an unknown seat count chooses none
  }
}

void UIManager::Start() {
  const int orientation = PlayerPrefs::GetInt(kOrientationKey, 0);
  // Any value other than 0 or 1 leaves both lists untouched.
  if (orientation != 0 && orientation != 1) return;
  std::vector<Ref<GameObject>>& keep = orientation == 1 ? PortraitComponent : LandscapeComponent;
  std::vector<Ref<GameObject>>& drop = orientation == 1 ? LandscapeComponent : PortraitComponent;
  // At most the first three entries of each list are handled, and shorter lists are allowed.
  for (std::size_t i = 0; i < 3 && i < keep.size(); ++i) Activate(keep[i]);
  for (std::size_t i = 0; i < 3 && i < drop.size(); ++i) DestroyObject(drop[i]);
}
