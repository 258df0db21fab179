#include "rewards/MenuStoreController.h"

#include "kit/NavigationController.h"
#include "menus/TabsCanvas.h"
#include "online/PlayFabDataManager.h"
#include "online/PlaygapAdsController.h"
#include "platform/ads.h"
#include "platform/kvstore.h"
#include "rewards/StoreThemeElement.h"
#include "rewards/ThemeOwnership.h"
#include "state/PrefsKeys.h"

using namespace engine;
using ZelboHelpers::NavigationController;

namespace {
constexpr const char* kOpened = "opened";
constexpr const char* kSelected = "selected";
constexpr const char* kNotSelected = "notselected";
}  // namespace

void MenuStoreController::Start() {
  KeyValueStore& store = KeyValueStore::Current();
  store.SetString(PrefsKeys::open10, kOpened);
  store.SetString(PrefsKeys::isselect, kSelected);
  if (auto* nav = GetComponent<NavigationController>()) {
    // The store's own screen covers the menu's tab bar until it closes; the menu's panel does not.
    TabsCanvas::Cover();
    if (nav->CurrentScene)
      if (const auto* obj = nav->CurrentScene->Input<Ref<GameObject>>(); obj && *obj) {
        coinsObjectFromPrevScene = *obj;
        (*obj)->SetActive(false);
      }
  }
  ThemesChanged.Subscribe(*this, &MenuStoreController::OnThemesChanged);
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get())
    if (ThemeOwnership::Reconcile(m->playFabData, LoadStoreThemeRows())) m->UploadPlayFabData();
  InitThemes();
  OpenCoinsStore();
}

void MenuStoreController::GoBack() {
  if (auto* nav = GetComponent<NavigationController>()) nav->NavigateBack();
  TabsCanvas::Uncover();
}

void MenuStoreController::HideNoOnternetLabel() {
  if (GameObject* n = NoInternetConnection.get()) n->SetActive(false);
}

void MenuStoreController::HideNoenough() {
  if (GameObject* n = NotEnoughcoin.get()) n->SetActive(false);
}

// The name is the key of the pending hide call, so each notice needs its own. Showing a notice
// again cancels the earlier call and restarts the full time, instead of letting the old timer cut
// it short.
void MenuStoreController::ShowNotice(const Ref<GameObject>& notice, const char* name, void (MenuStoreController::*hide)()) {
  GameObject* n = notice.get();
  if (!n) return;
  n->SetActive(true);
  CancelInvoke(name);
  Invoke(name, Bind(this, hide), kNoticeSeconds);
}

// Changes only the tab pictures; the panels themselves are switched by StoreTabButton::OnClick.
void MenuStoreController::OpenCoinsStore() {
  if (Image* c = coinsButtonImage.get()) c->sprite = onSprite;
  if (Image* t = themesButtonImage.get()) t->sprite = offSprite;
}

void MenuStoreController::OpenThemesStore() {
  if (Image* c = coinsButtonImage.get()) c->sprite = offSprite;
  if (Image* t = themesButtonImage.get()) t->sprite = onSprite;
}

void MenuStoreController::OnRewardedCoinsClick() {
  PlaygapAdsController* ads = PlaygapAdsController::Current.get();
  if (!ads) return;
  // The count is taken before the advert opens, so that a reward it leaves unclaimed shows up as a
  // rise in Update.
  waitingRewards_ = static_cast<int>(engine::ads::AdsService::Current().CheckRewards().unclaimed.size());
  ads->RewardAmount = kAdReward;
  ads->ShowRewardedAdPressed();
}

void MenuStoreController::Update() {
  // A negative count means there is no starting value to compare with, so polling is off.
  if (waitingRewards_ < 0) return;
  // A video watched offline pays once the network is back; the notice says why nothing came.
  const int now = static_cast<int>(engine::ads::AdsService::Current().CheckRewards().unclaimed.size());
  if (now > waitingRewards_) ShowNotice(NoInternetConnection, "HideNoOnternetLabel", &MenuStoreController::HideNoOnternetLabel);
  // Following the count both ways gives one notice per rise: going from 1 to 2 shows it once,
  // staying at 2 shows nothing, and after a drop to 1 the next rise shows it again.
  waitingRewards_ = now;
}

// Appends to currentStoreThemeElements without clearing it, so a rebuild has to go through
// RefreshThemes or the old rows would remain beside the new ones.
void MenuStoreController::InitThemes() {
  RectTransform* container = themesContainer.get();
  Scene* scene = gameObject().scene();
  if (!container || !scene) return;
  const int rows = std::min<int>(kThemeRows, static_cast<int>(storeThemeElements.size()));
  for (int i = 0; i < rows; ++i) {
    GameObject& obj = storeThemeElements[i].Instantiate(*scene, container);
    StoreThemeElement* row = obj.GetComponent<StoreThemeElement>();
    if (!row) continue;
    currentStoreThemeElements.emplace_back(row);
    row->Init(*this);
  }
}

void MenuStoreController::RefreshThemes() {
  for (const Ref<StoreThemeElement>& row : currentStoreThemeElements)
    if (row) Object::Destroy(&row->gameObject());
  currentStoreThemeElements.clear();
  InitThemes();
}

void MenuStoreController::BuyTheme(int themeIndex, std::string themeId, int themePrice) {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  if (m->playFabData.PlayerCoins < themePrice) {
    ShowNotice(NotEnoughcoin, "HideNoenough", &MenuStoreController::HideNoenough);
    return;
  }
  m->playFabData.PlayerCoins -= themePrice;
  KeyValueStore& store = KeyValueStore::Current();
  store.SetInt(PrefsKeys::skinunlocked, store.GetInt(PrefsKeys::skinunlocked) + 1);
  store.SetInt(PrefsKeys::theme_name_index, themeIndex);
  store.SetString(themeId, kOpened);
  ThemeOwnership::Add(m->playFabData, themeId);
  RefreshThemes();
  m->UploadPlayFabData();
  ThemesChanged.Invoke(this);
}

void MenuStoreController::SelectTheme(int themeIndex, std::string themeId) {
  KeyValueStore& store = KeyValueStore::Current();
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  for (const Ref<StoreThemeElement>& row : currentStoreThemeElements) {
    // Both id and index must match a row on display; otherwise the stored theme and the record's
    // index stay as they were.
    if (!row || row->themeId != themeId || row->themeIndex != themeIndex) continue;
    store.SetInt(PrefsKeys::theme_name_index, row->themeIndex);
    store.SetString(PrefsKeys::CurrentSelectedTheme, row->themeId);
    if (m) m->playFabData.GameThemeIndex = row->themeIndex;
  }
  // The in-use flags of the fixed rows follow, so only the chosen row reads "selected".
  if (themeIndex >= 0 && themeIndex < static_cast<int>(PrefsKeys::ThemeRowSelect.size())) {
    for (int k = 0; k < static_cast<int>(PrefsKeys::ThemeRowSelect.size()); ++k) {
      const char* key = PrefsKeys::ThemeRowSelect[k];
      // Choosing row 2 while row 0 is in use marks 2 as selected and 0 as not selected. A row
      // holding any other value is left alone, so it does not gain a mark it never had.
      if (k == themeIndex) store.SetString(key, kSelected);
      else if (store.GetString(key) == kSelected) store.SetString(key, kNotSelected);
    }
  }
  // Must come after the loop over the rows, since it empties the very list being walked.
  RefreshThemes();
  // Saved with the choice: the store's mark lives in the key-value store, and a restart must
  // not find the games on another theme than the one marked in use.
  if (m) m->UploadPlayFabData();
  ThemesChanged.Invoke(this);
}

// The store that raised the event has already rebuilt its rows, so only the others do so here.
void MenuStoreController::OnThemesChanged(MenuStoreController* by) {
  if (by != this) RefreshThemes();
}

void StoreTabButton::OnClick() {
  if (GameObject* p = panel.get()) p->SetActive(true);
  if (GameObject* o = otherPanel.get()) o->SetActive(false);
  // The panels switch even when no store is set; only the tab pictures depend on it.
  if (MenuStoreController* s = store.get()) coinsTab ? s->OpenCoinsStore() : s->OpenThemesStore();
}
