#include "progression/roads.h"

#include <array>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "match/GameSetting.h"
#include "menus/MenuRequests.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/AvatarDataContainer.h"
#include "progression/MenuAnimationroads.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

using namespace engine;
using ZelboHelpers::Scenes;

namespace {

void SetShown(const Ref<Image>& image, bool shown) {
  if (Image* i = image.get()) i->gameObject().SetActive(shown);
}

void SetShown(const Ref<GameObject>& obj, bool shown) {
  if (GameObject* o = obj.get()) o->SetActive(shown);
}

// Setting the transform as the target ties the tween to the object it scales. A null transform is
// skipped.
void ScaleTo(RectTransform* t, float end, float duration, Ease ease) {
  if (t) DOScale(*t, end, duration).SetEase(ease).SetTarget(*t);
}

void ScaleTo(const Ref<Image>& image, float end, float duration, Ease ease) {
  if (Image* i = image.get()) ScaleTo(&i->transform(), end, duration, ease);
}

// The stage glows rest at nothing until they are scaled in; one that is shown while still
// at nothing comes in on its own, so the player sees what the screen shows.
void Show(const Ref<Image>& image) {
  // The object is activated before the scale is tested. A glow already above zero keeps its size,
  // so calling this again does not replay its entrance.
  Image* i = image.get();
  if (!i) return;
  i->gameObject().SetActive(true);
  if (i->transform().localScale.x <= 0) ScaleTo(&i->transform(), 1, 0.3f, Ease::OutBack);
}

void Pressable(const Ref<Button>& button, bool pressable) {
  if (Button* b = button.get()) b->interactable = pressable;
}

// One row of the stage table: the games-won bands it covers and what it does.
struct StageRow {
  // Both ends of each band count. A second band of -1 to -1 stands for none, as a count of wins
  // from 0 up cannot fall in it.
  int lo, hi, lo2, hi2;       // WinsNumber in [lo, hi] or [lo2, hi2]
  // A value of 0 matches no stage button, so all four become unpressable.
  int pressable;              // stage button 1 to 4 made pressable
  bool b5, b6;
  float markerY;
  // The index follows the order of the glows array in ApplyStageTable, as do the entries of the
  // shown list below; the two must be changed together.
  int scaled;                 // glow scaled in: 0 fir ... 4 five, 5 ara
  std::array<int, 6> shown;   // per glow: 1 shown, 0 hidden
  int points;
};

// Bands may overlap, since the last one is open from 50 up to the counter's limit. At 12 wins only
// the first row applies and gives 25 points. At 65, if the limit reaches that far, the first and
// last rows both apply and give 25 + 500 = 525.
constexpr StageRow kRows[] = {
    {10, 19, 60, 69, 2, false, false, roads::kMarkerStage2, 1, {0, 1, 0, 0, 0, 0}, 25},
    {20, 29, 70, 79, 3, false, false, roads::kMarkerStage3, 2, {0, 0, 1, 0, 0, 0}, 50},
    {30, 39, 80, 89, 4, false, false, roads::kMarkerStage4, 3, {0, 0, 0, 1, 0, 0}, 75},
    {40, 49, 90, 99, 3, true, false, roads::kMarkerStage4, 4, {0, 0, 0, 0, 1, 0}, 100},
    {50, PrefsManager::kMaxCounter, -1, -1, 0, false, true, roads::kMarkerArena, 5, {0, 0, 1, 0, 0, 1}, 500},
};

bool Covers(const StageRow& row, int wins) {
  return (wins >= row.lo && wins <= row.hi) || (wins >= row.lo2 && wins <= row.hi2);
}

}  // namespace

void roads::Awake() {
  Instance = this;
  // Without a player record the picture keeps the sprite it already has.
  if (Image* picture = PlayerAvatar.get())
    if (const PlayFabDataManager* m = PlayFabDataManager::Current.get())
      picture->sprite = AvatarDataContainer::GetAvatarByID(m->playFabData.AvatarIndex);
}

void roads::OnEnable() {
  StartCoroutine(StartAnimation());
}

Routine roads::StartAnimation() { co_await WaitForSeconds(1); }

// AfterShow waits for the menu animation to finish, or runs at once when there is none. The stage
// table does not wait for it and is applied in this same call.
void roads::Start() {
  if (MenuAnimationroads* anim = menuAnimation.get())
    anim->ShowMenu(false, 242).OnComplete(Bind(this, &roads::AfterShow));
  else
    AfterShow();
  if (PrefsManager::LaunchCount() > 2 && blockbtn) {
    ScaleTo(&blockbtn->transform(), 0, 0.5f, Ease::InBack);
    blockbtn->SetActive(false);
  }
  ApplyStageTable();
  changeArenaiMAGE();
}

// The tutorial belongs to the first launch alone. From the second launch on, and up to level 10,
// the first stage's glow, the entry and the mask are scaled in instead.
void roads::AfterShow() {
  canBack = true;
  const int launches = PrefsManager::LaunchCount();
  if (launches == 1) showtutorial();
  if (launches >= 2 && PrefsManager::levelnum() <= 10) {
    ScaleTo(fir, 1, 0.7f, Ease::OutBack);
    ScaleEntryAndMask();
  }
}

void roads::ScaleEntryAndMask() {
  if (MenuAnimationroads* anim = menuAnimation.get()) {
    ScaleTo(anim->Entry.get(), 1, 0.5f, Ease::InSine);
    ScaleTo(anim->msk.get(), 1, 0.5f, Ease::InSine);
  }
}

void roads::ApplyStageTable() {
  const int wins = PrefsManager::WinsNumber();
  const std::array<Ref<Button>, 4> stages{b1, b2, b3, b4};
  // The table starts at 10 wins, so the opening band is handled here: only the first stage button
  // can be pressed.
  if (wins <= 9 && PrefsManager::LaunchCount() > 1 && PrefsManager::levelnum() <= 10) {
    for (size_t i = 0; i < stages.size(); ++i) Pressable(stages[i], i == 0);
    Pressable(b5, false);
    Pressable(b6, false);
    SetShown(b7, false);
  }
  const std::array<Ref<Image>, 6> glows{fir, sec, thi, fou, five, ara};
  int points = 0;
  // The loop does not stop at a match. Where two rows cover the count, the later row's buttons and
  // glows are applied over the earlier one's, while the points add up.
  for (const StageRow& row : kRows) {
    if (!Covers(row, wins)) continue;
    for (size_t i = 0; i < stages.size(); ++i) Pressable(stages[i], static_cast<int>(i) + 1 == row.pressable);
    Pressable(b5, row.b5);
    Pressable(b6, row.b6);
    SetShown(b7, false);
    if (Image* marker = Avatar.get()) DOLocalMoveY(marker->transform(), row.markerY, 1).SetTarget(marker->transform());
    for (size_t i = 0; i < glows.size(); ++i) {
      if (!row.shown[i]) SetShown(glows[i], false);
      else if (static_cast<int>(i) == row.scaled) SetShown(glows[i], true);
      else Show(glows[i]);
    }
    ScaleTo(glows[static_cast<size_t>(row.scaled)], 1, 1, Ease::OutBack);
    ScaleEntryAndMask();
    points += row.points;
  }
  // Added on each start of this screen, not once per stage reached, and the store is left alone
  // when no row matched.
  if (points > 0) PrefsManager::Ulvaro(PrefsManager::Ulvaro() + points);
}

void roads::Update() {
  pressed = Input::touchCount() > 0 || Input::GetMouseButtonDown(0);
}

std::vector<Ref<Button>> roads::Buttons() const { return {b1, b2, b3, b4, b5, b6}; }

// Switches the button components on or off and leaves their interactable flags alone, so the
// choice made by the stage table is kept underneath.
void roads::SwitchButtons(bool working) {
  for (const Ref<Button>& b : Buttons())
    if (Button* button = b.get()) button->SetEnabled(working);
}

void roads::showtutorial() {
  if (RectTransform* t = firsttutorialpopups.get()) DOScale(*t, 1, 0.5f).SetEase(Ease::OutBack).SetTarget(*t);
  SwitchButtons(false);
}

void roads::HideTutorial() {
  if (RectTransform* t = firsttutorialpopups.get()) t->gameObject().SetActive(false);
  if (RectTransform* t = secondtutorialpopups.get()) {
    // Both at once, as the screen has always done: the later one carries the pop-up in.
    DOScale(*t, 0, 0.5f).SetEase(Ease::InBack).SetTarget(*t);
    DOScale(*t, 1, 0.5f).SetEase(Ease::OutBack).SetTarget(*t);
  }
  // The arena glow accompanies the second pop-up; the next step hides it again.
  Show(ara);
  SetShown(b7, false);
  SwitchButtons(false);
}

// Moves from the second pop-up to the third and brings in the five stage glows in place of the
// arena's.
void roads::HideTutorial1() {
  if (RectTransform* t = secondtutorialpopups.get()) DOScale(*t, 0, 0.5f).SetEase(Ease::InBack).SetTarget(*t);
  if (RectTransform* t = third.get()) DOScale(*t, 1, 0.5f).SetEase(Ease::OutBack).SetTarget(*t);
  SetShown(ara, false);
  ScaleTo(fir, 1, 0.3f, Ease::OutBack);
  for (const Ref<Image>& glow : {sec, thi, fou, five}) Show(glow);
  SetShown(b7, false);
  SwitchButtons(false);
}

// Ends the chain: the fourth pop-up and the hand come in, and of the stage glows only the first
// stays.
void roads::HideTutorial2() {
  if (RectTransform* t = third.get()) DOScale(*t, 0, 0.5f).SetEase(Ease::InBack).SetTarget(*t);
  if (RectTransform* t = four.get()) DOScale(*t, 1, 0.5f).SetEase(Ease::OutBack).SetTarget(*t);
  // Three flashes end with the hand shown.
  if (Image* hand = Hand.get()) DOScale(hand->transform(), 1, 0.5f).SetEase(Ease::Flash, 3);
  SetShown(ara, false);
  ScaleTo(fir, 1, 0.5f, Ease::OutBack);
  ScaleEntryAndMask();
  for (const Ref<Image>& glow : {sec, thi, fou, five}) SetShown(glow, false);
  if (GameObject* cover = blockbtn.get()) {
    ScaleTo(&cover->transform(), 0, 0.5f, Ease::InBack);
    cover->SetActive(false);
  }
  // Both switches are needed: the earlier steps disabled the component, and a button also has to
  // be interactable to take a press. The other five are not enabled again here.
  if (Button* b = b1.get()) {
    b->SetEnabled(true);
    b->interactable = true;
  }
  SetShown(b7, false);
  for (const Ref<Button>& b : {b2, b3, b4, b5, b6}) Pressable(b, false);
}

void roads::OnStagePressButton() {
  if (leaving_) return;
  // Set before loading, so a second tap cannot load the game twice and a later call to UnLoadScene
  // does nothing. The solo game is set up before the scene that will play it is requested.
  leaving_ = true;
  GameSetting::Instance()->SetUpSoloGame(true);
  SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
}

// Hides the coin notice before opening the store; without a navigation controller only the notice
// is hidden.
void roads::HideNoOnternetLabel() {
  SetShown(NotEnoughcoin, false);
  if (ZelboHelpers::NavigationController* nav = navigationController.get())
    nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Store_Store, true);
}

void roads::UnLoadScene() {
  if (leaving_) return;
  leaving_ = true;
  if (CanvasGroup* group = Main.get()) DOFade(*group, 0, 1.25f).SetTarget(*group);
  // Runs once the menu has played out, or immediately when there is no menu animation. The main
  // menu is told to mark its tabs before the navigation goes back.
  auto back = Bind(this, [](roads& self) {
    MenuRequests::MarkTabsInMainMenu.Invoke(true);
    if (ZelboHelpers::NavigationController* nav = self.navigationController.get()) nav->NavigateBack();
  });
  if (MenuAnimationroads* anim = menuAnimation.get()) anim->HideMenu(false, -242).OnComplete(back);
  else back();
}

const std::vector<SpriteRef>* roads::StagePictures(int band) const {
  const std::array<const std::vector<SpriteRef>*, 9> bands{&ArenaStage1, &ArenaStage2, &ArenaStage3,
                                                           &ArenaStage4, &ArenaStage5, &ArenaStage6,
                                                           &ArenaStage7, &ArenaStage8, &ArenaStage9};
  // Bands count from 1 and the array from 0, so band 4 gives ArenaStage4 at index 3. Bands outside
  // 1 to 9 give null.
  return band >= 1 && band <= 9 ? bands[static_cast<size_t>(band - 1)] : nullptr;
}

void roads::changeArenaiMAGE() {
  if (PlayerPrefs::GetInt(PrefsKeys::Count_Player_Win) % 6 != 0) return;
  const int wins = PrefsManager::WinsNumber();
  // Pictures change only at whole tens from 10 to 90: 40 wins select band 4, while 45 leaves the
  // pictures as they are. The lower bound is needed because 0 is also divisible by ten.
  if (wins % 10 != 0 || wins < 10 || wins > 90) return;
  const std::vector<SpriteRef>* pictures = StagePictures(wins / 10);
  if (!pictures) return;
  // The shorter list sets the limit, so extra pictures go unused and extra images keep their
  // sprites.
  const size_t n = std::min(pictures->size(), baseImage.size());
  for (size_t i = 0; i < n; ++i)
    if (Image* image = baseImage[i].get()) image->sprite = (*pictures)[i];
}
