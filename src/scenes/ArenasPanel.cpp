// The arenas panel of the main menu: every arena as a card in a vertical list, locked ones
// grey with the streaks they need, and the menu's background that follows the arena in play.

#include "kit/ScrollRectContentItem.h"
#include "kit/VerticalListLayout.h"
#include "localization/RightToLeftMirror.h"
#include "platform/tween.h"
#include "progression/ArenaBackground.h"
#include "progression/ArenaListing.h"
#include "progression/ArenaRoadButton.h"
#include "progression/ArenaView.h"
#include "progression/ArenasManager.h"
#include "progression/EntryFeeText.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/PanelLayout.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Arenas";
constexpr float kRowWidth = 1100, kRowHeight = 460, kRowPitch = 500;
constexpr float kListTop = 330;  // from the panel's top, below the title

// The unlock: the lock shakes, bursts and fades with the veil and the requirement; a flash
// turns the grey picture into colour and the card gives a little bounce.
void WireUnlock(Animator& animator, ArenaListing& row, GameObject& lock, CanvasGroup& lockGroup, Image& veil,
                CanvasGroup& requirementGroup, Image& flash) {
  Ref<ArenaListing> listing(row);
  Ref<GameObject> lockRef(lock);
  Ref<CanvasGroup> lockGroupRef(lockGroup), requirementRef(requirementGroup);
  Ref<Image> veilRef(veil), flashRef(flash);
  animator.AddState(ArenaListing::kUnlockState, [=](Animator&) {
    ArenaListing* l = listing.get();
    if (!l || !lockRef || !lockGroupRef || !requirementRef || !veilRef || !flashRef) return;
    RectTransform& lockT = lockRef->transform();
    Sequence s = DOTween::Sequence();
    s.AppendInterval(0.35f);
    s.Append(DOShakeRotation(lockT, 0.45f, 25, 14));
    s.Join(DOPunchScale(lockT, {0.25f, 0.25f, 0}, 0.45f, 8));
    s.Append(DOScale(lockT, 1.6f, 0.3f).SetEase(Ease::InQuad));
    s.Join(DOFade(*lockGroupRef, 0, 0.3f));
    s.Join(DOFade(*requirementRef, 0, 0.25f));
    s.Join(DOFade(*veilRef, 0, 0.3f));
    s.AppendCallback([listing, flashRef] {
      if (ArenaListing* row = listing.get()) row->ChangeBackground();
      if (Image* f = flashRef.get()) f->color.a = 0.85f;
    });
    s.Append(DOFade(*flashRef, 0, 0.6f).SetEase(Ease::OutQuad));
    s.Join(DOPunchScale(l->transform(), {0.06f, 0.06f, 0}, 0.5f, 6));
    s.AppendCallback([listing, lockRef, lockGroupRef, requirementRef] {
      ArenaListing* row = listing.get();
      if (!row) return;
      if (GameObject* lockObj = lockRef.get()) lockObj->transform().localScale = {1, 1, 1};
      if (CanvasGroup* g = lockGroupRef.get()) g->alpha = 1;
      if (CanvasGroup* g = requirementRef.get()) g->alpha = 1;
      if (GameObject* o = row->lockedObject.get()) o->SetActive(false);
      if (GameObject* o = row->arenaRequirements.get()) o->SetActive(false);
    });
    s.SetTarget(*l);
  });
}

GameObject& BuildArenaRow(Scene& scene, RectTransform* parent) {
  GameObject& root = kit::Place(scene, "Arena Row", parent, {0, 0}, {kRowWidth, kRowHeight});
  RectTransform* r = &root.transform();
  ArenaListing& listing = root.AddComponent<ArenaListing>();
  Animator& animator = root.AddComponent<Animator>();
  const kit::At middle = kit::Middle(r);

  Image& shadow = kit::Picture(scene, "Shadow", r, middle.Offset(0, 8), {kRowWidth + 40, kRowHeight + 40}, "Panels/row_shadow");
  GameObject& picture = kit::Place(scene, "Picture", r, middle, {kRowWidth - 16, kRowHeight - 16});
  Image& image = picture.AddComponent<Image>();
  image.raycastTarget = true;
  engine::Button& choose = picture.AddComponent<engine::Button>();
  choose.pressedScale = 0.97f;
  choose.onClick.Subscribe(listing, &ArenaListing::ChooseArena);
  Image& flash = kit::Stretch(scene, "Flash", r, -8).AddComponent<Image>();
  flash.color = Color(1, 0.97f, 0.85f, 0);
  flash.raycastTarget = false;

  // Closed: a dark veil, the lock and the streaks the arena needs.
  GameObject& locked = kit::Stretch(scene, "Locked", r);
  Image& veil = kit::Stretch(scene, "Veil", &locked.transform(), -8).AddComponent<Image>();
  veil.color = Color(0.03f, 0.04f, 0.1f, 0.3f);
  veil.raycastTarget = false;
  GameObject& lock = kit::Place(scene, "Lock", &locked.transform(), {190, 190}, {150, 176});
  kit::Picture(lock, "Panels/lock", kit::Fit::KeepAspect);
  CanvasGroup& lockGroup = lock.AddComponent<CanvasGroup>();

  GameObject& requirement = kit::Place(scene, "Requirement", r, {640, 180}, {560, 200});
  CanvasGroup& requirementGroup = requirement.AddComponent<CanvasGroup>();
  RectTransform* q = &requirement.transform();
  kit::Picture(scene, "Pill", q, {280, 60}, {330, 104}, "Panels/requirement_pill");
  kit::Picture(scene, "Streak", q, {175, 60}, {84, 84}, "Panels/streak", kit::Fit::KeepAspect);
  Text& needs = kit::ValueLabel(scene, "Needs", q, {315, 60}, {180, 90}, kit::Counter().Size(64), "0");
  kit::Label(scene, "Caption", q, {280, 155}, {560, 70}, {kTable, "StreaksToUnlock"},
             kit::Body().Size(40).Fill(Color::white()).Bold());

  // Open: the entry fee; the arena in play wears a tag.
  GameObject& fee = kit::Place(scene, "Entry Fee", r, {200, 66}, {330, 76});
  kit::Picture(fee, "Panels/requirement_pill");
  Text& feeText = kit::ValueLabel(scene, "Label", &fee.transform(), {165, 38}, {290, 60}, kit::Body().Size(34).Fill(Color::white()).Bold());
  feeText.gameObject().AddComponent<EntryFeeText>();
  GameObject& current = kit::Place(scene, "In Play", r, {930, 66}, {260, 80});
  kit::Picture(current, "Panels/current_tag");
  kit::Label(scene, "Label", &current.transform(), {130, 38}, {230, 64}, {kTable, "InPlay"},
             kit::ButtonText().Size(38));
  current.SetActive(false);

  Image& frame = kit::Picture(scene, "Frame", r, middle, {kRowWidth, kRowHeight}, "Panels/row_frame");
  Text& name = kit::ValueLabel(scene, "Name", r, {550, 396}, {900, 96}, kit::Title().Size(72));
  // Out of sight the row drops its pictures; what the listing shows and hides stays its own.
  auto& item = root.AddComponent<ZelboHelpers::ScrollRectContentItem>();
  item.cullingTargetObjects = {&shadow.gameObject(), &picture, &frame.gameObject(), &name.gameObject()};

  listing.arenaImage = image;
  listing.ulvaroRequirementsText = needs;
  listing.lockedObject = locked;
  listing.arenaRequirements = requirement;
  listing.chooseArenaButton = choose;
  listing.unlockAnimator = animator;
  listing.currentMark = current;
  listing.arenaNameText = name;
  listing.imageAspect = (kRowWidth - 16) / (kRowHeight - 16);
  listing.imageBandCentre = 0.6f;
  WireUnlock(animator, listing, lock, lockGroup, veil, requirementGroup, flash);
  return root;
}

// The way to the arena road, beside the title at the end of the reading side.
void BuildRoadButton(Scene& scene, RectTransform* r) {
  const float x = r->rect().width - PanelLayout::kRoadButtonX;
  engine::Button& road = kit::IconButton(scene, "Road", r, {x, PanelLayout::kBannerY - 14}, {150, 150}, "Road/road_button");
  kit::Label(scene, "Caption", &road.transform(), {75, 158}, {200, 50}, {kTable, "Road"},
             kit::Counter().Size(38).Fill(Color::FromHex(0xFFE27A)));
  road.onClick.Subscribe(road.gameObject().AddComponent<ArenaRoadButton>(), &ArenaRoadButton::OpenRoad);
  // On the left in Arabic, also after a switch of language with the menu open.
  r->gameObject().AddComponent<RightToLeftMirror>().pieces = {road.transform()};
}

}  // namespace

void BuildArenasPanel(Scene& scene, RectTransform* panel) {
  const Vector2 size = panel->rect().size();
  GameObject& root = kit::Stretch(scene, "Arenas", panel);
  RectTransform* r = &root.transform();
  BuildPanelTitle(scene, r, {kTable, "Title"}, {kTable, "Subtitle"});
  BuildRoadButton(scene, r);

  const float listHeight = size.y - kListTop - PanelLayout::kBottomMargin;
  GameObject& list = kit::Place(scene, "List", r, {size.x / 2, kListTop + listHeight / 2}, {size.x, listHeight});
  PanelScrollList scrolling = BuildPanelScrollList(scene, list, kRowPitch, kRowPitch / 2);
  scrolling.layout.paddingTop = 24;
  scrolling.layout.paddingBottom = 40;

  ArenaView& view = root.AddComponent<ArenaView>();
  view.arenaListingTemplate = Template(BuildArenaRow);
  view.listingsContainer = scrolling.rows;
  view.scrollRect = scrolling.scroll;
  view.contentController = scrolling.controller;
}

void BuildArenaBackground(Scene& scene, RectTransform* parent) {
  // Dark under a picture not yet loaded; the picture itself at the screen's own ratio, and
  // carried on, darkened, into a window's margins.
  Image& backdrop = kit::Stretch(scene, "Backdrop", parent).AddComponent<Image>();
  backdrop.color = Color::FromHex(0x0B1830);
  backdrop.raycastTarget = false;
  GameObject& picture = kit::Stretch(scene, "Arena Background", parent);
  Image& image = kit::Picture(picture, ArenaBackground::kDefaultPicture);
  kit::ExtendToWindowEdges(scene, picture);
  ArenaBackground& background = picture.AddComponent<ArenaBackground>();
  background.arenaBackground = image;
  background.defaultSprite = image.sprite;
  if (ArenasManager* arenas = ArenasManager::Current.get())
    if (SpriteRef current = arenas->GetCurrentArenaImage(true, false)) image.sprite = current;
}

}  // namespace scenes
