/*
 * Keeps one theme row in step with the stored ownership and choice. Ownership is a value saved
 * under the theme's own id, and the row's buttons pass purchases and choices on to the store
 * controller, which is set in Init.
 */
#include "rewards/StoreThemeElement.h"

#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "rewards/MenuStoreController.h"
#include "state/PrefsKeys.h"

using namespace engine;

namespace {
constexpr const char* kOpened = "opened";

void Show(const Ref<GameObject>& obj, bool on) {
  if (GameObject* o = obj.get()) o->SetActive(on);
}

Button* ButtonOf(const Ref<GameObject>& obj) { return obj ? obj->GetComponent<Button>() : nullptr; }
}  // namespace

bool StoreThemeElement::IsOwned() const {
  return !themeId.empty() && KeyValueStore::Current().GetString(themeId) == kOpened;
}

// A stored choice wins over the player record: with another theme's id stored, this row is not in
// use even if GameThemeIndex equals its index.
bool StoreThemeElement::IsInUse() const {
  if (!IsOwned()) return false;
  const std::string chosen = KeyValueStore::Current().GetString(PrefsKeys::CurrentSelectedTheme);
  if (!chosen.empty()) return chosen == themeId;
  // Nothing chosen in a store yet: the theme the games use is the one in use.
  const PlayFabDataManager* record = PlayFabDataManager::Current.get();
  return record && record->playFabData.GameThemeIndex == themeIndex;
}

void StoreThemeElement::Init(MenuStoreController& menuStore) {
  menuStoreController = &menuStore;
  // A free theme belongs to every player, as the first one does.
  if (themePrice == 0 && !themeId.empty() && !IsOwned()) KeyValueStore::Current().SetString(themeId, kOpened);
  // Must follow the free grant, or a row with price 0 would show its buy button; the checks below
  // also read the active flags it sets.
  RefreshTheme();
  if (useButton && useButton->activeSelf()) {
    if (Button* b = ButtonOf(useButton)) b->onClick.Subscribe(*this, &StoreThemeElement::UseTheme);
  } else if (buyButton && buyButton->activeSelf()) {
    if (Button* b = ButtonOf(buyButton)) b->onClick.Subscribe(*this, &StoreThemeElement::BuyTheme);
  }
}

void StoreThemeElement::RefreshTheme() {
  // All three are hidden first, so a refresh leaves just one of them showing, whatever was shown
  // before.
  Show(buyButton, false);
  Show(useButton, false);
  Show(selectedObject, false);
  if (IsOwned()) {
    Show(IsInUse() ? selectedObject : useButton, true);
    return;
  }
  Show(buyButton, true);
  if (Text* t = priceText.get()) t->text = std::to_string(themePrice);
}

void StoreThemeElement::BuyTheme() {
  if (MenuStoreController* store = menuStoreController.get()) store->BuyTheme(themeIndex, themeId, themePrice);
}

void StoreThemeElement::UseTheme() {
  if (MenuStoreController* store = menuStoreController.get()) store->SelectTheme(themeIndex, themeId);
}
