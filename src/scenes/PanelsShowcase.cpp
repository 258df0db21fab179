#include "scenes/PanelsShowcase.h"

#include <map>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "localization/LanguageSwitch.h"
#include "online/PlayFabDataManager.h"
#include "menus/MenuRequests.h"
#include "progression/ArenaView.h"
#include "progression/ArenasManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace PanelsShowcaseLayout;

namespace {

constexpr const char* kTable = "DevPanels";
constexpr float kPanelHeight = 1958;

// Shows one panel at a time, as the menu's strip would, and answers the arenas' requests.
class PanelsHost : public Component {
 public:
  // Keyed by the index that SwitchPanel requests carry, so Show can use a request's number
  // directly. BuildPanelsShowcase fills it, and it must hold the arenas' key, which is Show's
  // fallback.
  std::map<int, Ref<GameObject>> panels;
  Ref<GameObject> tabs;

  void OnEnable() override {
    MenuRequests::SwitchPanel.Subscribe(*this, [this](int index, bool unlock) { Show(index, unlock); });
    MenuRequests::ShowTabs.Subscribe(*this, [this](bool show) {
      if (GameObject* t = tabs.get()) t->SetActive(show);
    });
  }
  void OnDisable() override {
    MenuRequests::SwitchPanel.Unsubscribe(*this);
    MenuRequests::ShowTabs.Unsubscribe(*this);
  }
  void Start() override { Show(MenuRequests::kArenasPanel, false); }

  // Makes the indexed panel the one active panel. With unlock set, the scroll to the current arena
  // is asked to play as an unlock; the tabs pass false.
  void Show(int index, bool unlock) {
    // Only two panels live here; the home panel's requests show the arenas.
    if (!panels.count(index)) index = MenuRequests::kArenasPanel;
    // Activates and deactivates in one pass, so showing the panel that is already up changes
    // nothing.
    for (auto& [i, panel] : panels)
      if (GameObject* p = panel.get()) p->SetActive(i == index);
    // The rest is the arenas' scroll position, which the leaderboard has no use for.
    if (index != MenuRequests::kArenasPanel) return;
    ArenaView* view = panels[index] ? panels[index]->GetComponentInChildren<ArenaView>(true) : nullptr;
    ArenasManager* arenas = ArenasManager::Current.get();
    if (view && arenas) view->ScrollToArena(arenas->currentArenaData.Id, unlock);
  }

  // Hides the developer tabs before the profile opens over them. Nothing here shows them again:
  // that takes a ShowTabs request with true.
  void OpenProfile() {
    if (GameObject* t = tabs.get()) t->SetActive(false);
    if (auto* nav = ZelboHelpers::NavigationController::Current())
      nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_01MainMenu_PlayerProfile, true);
  }
};

}  // namespace

void BuildPanelsShowcase(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Panels Showcase", nullptr);
  root.AddComponent<Canvas>();
  root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();
  BuildArenaBackground(scene, r);
  PanelsHost& host = root.AddComponent<PanelsHost>();

  GameObject& arenas = kit::Place(scene, "Arenas Panel", r, {621, kPanelHeight / 2}, {1242, kPanelHeight});
  BuildArenasPanel(scene, &arenas.transform());
  GameObject& board = kit::Place(scene, "Leaderboard Panel", r, {621, kPanelHeight / 2}, {1242, kPanelHeight});
  BuildLeaderboardPanel(scene, &board.transform());
  // Start shows the arenas, so the leaderboard begins inactive and the two never overlap.
  board.SetActive(false);
  host.panels[MenuRequests::kArenasPanel] = arenas;
  // The same 3 that the Leaderboard tab passes to Show; change both together, or the tab falls
  // back to the arenas.
  host.panels[3] = board;

  GameObject& tabs = kit::Stretch(scene, "Developer Tabs", r);
  RectTransform* t = &tabs.transform();
  kit::Button(scene, "Arenas", t, {kArenasX, kTabsY}, {380, 140}, "Results/button_blue", {kTable, "Arenas"})
      .button.onClick.Subscribe(host, [&host] { host.Show(MenuRequests::kArenasPanel, false); });
  kit::Button(scene, "Profile", t, {kProfileX, kTabsY}, {380, 140}, "Results/button_gold", {kTable, "Profile"})
      .button.onClick.Subscribe(host, &PanelsHost::OpenProfile);
  kit::Button(scene, "Leaderboard", t, {kLeaderboardX, kTabsY}, {380, 140}, "Results/button_blue", {kTable, "Leaderboard"})
      .button.onClick.Subscribe(host, [&host] { host.Show(3, false); });
  kit::Button(scene, "Language", t, {kLanguageX, kLanguageY}, {150, 84}, "Results/button_green", {kTable, "Language"},
              kit::ButtonText().Size(34))
      .button.onClick.Subscribe(host, [] {
        LanguageSwitch::Toggle();
        // The upload follows the toggle, so it runs with the new language already selected.
        if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) m->UploadPlayFabData();
      });
  // A completed streak, as the mega gift books it, to see an arena open.
  kit::Button(scene, "Streak", t, {kStreakX, kLanguageY}, {150, 84}, "Results/button_gold", {kTable, "Streak"},
              kit::ButtonText().Size(34))
      .button.onClick.Subscribe(host, [] {
        PlayFabDataManager* m = PlayFabDataManager::Current.get();
        ArenasManager* arenas = ArenasManager::Current.get();
        if (!m || !arenas) return;
        // The streak count goes up by one before the arena advances, in the order a real streak
        // would book it.
        m->UpdatePlayerStreak(m->playFabData.UlvaroStreaks + 1);
        arenas->AdvanceInArena();
      });
  // Until this is set, a ShowTabs request finds no tabs and does nothing.
  host.tabs = tabs;
}

void BuildArenaPictures(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Arena Pictures", nullptr);
  root.AddComponent<Canvas>();
  Image& back = kit::Stretch(scene, "Back", &root.transform(), 600).AddComponent<Image>();
  back.color = Color::FromHex(0x101018);
  ArenasManager* arenas = ArenasManager::Current.get();
  // Without the manager the scene stays a plain dark background.
  if (!arenas) return;
  const float w = 240, h = 427;
  int i = 0;
  for (const ArenaData& a : arenas->arenasData.Arenas) {
    // Five to a row, 245 apart for pictures 240 wide. Index 7 is column 2 of row 1: x = 130 + 490
    // = 620, y = 230 + 880 = 1110. Its grey twin sits 440 lower at 1550, and 880 between rows
    // leaves room for both.
    const kit::At at{130.f + (i % 5) * 245.f, 230.f + (i / 5) * 880.f};
    kit::Place(scene, a.Id, &root.transform(), at, {w, h}).AddComponent<Image>().sprite = a.ArenaLargeBackground(false);
    kit::Place(scene, a.Id + " grey", &root.transform(), at.Offset(0, 440), {w, h}).AddComponent<Image>().sprite =
        a.ArenaLargeBackground(true);
    ++i;
  }
}

}  // namespace scenes
