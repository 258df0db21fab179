// What helps a player read the table: the playable tiles and the ends they fit, taps that
// play, the boneyard's count beside the field, the turn display, and the hands turned over
// with their pip totals when a game ends.

#include "match/BoardRocksController.h"
#include "match/BoneyardStackView.h"
#include "match/GameEndReveal.h"
#include "match/GameModuleController.h"
#include "match/PlayableHints.h"
#include "match/PlayerView.h"
#include "match/TapToPlay.h"
#include "match/TurnIndicator.h"
#include "match/TurnUndo.h"
#include "progression/PlayerAvatarView.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes::game_screen {

using namespace engine;
using namespace GameScreenLayout;

namespace {

// Above the tiles at rest in the line and in the hands (14, 15), below a tile in flight or
// held by the finger.
constexpr int kMarkersOrder = 16;
// Over everything on the table, under the win screen.
constexpr int kRevealOrder = 35;

GameObject& Layer(Scene& scene, const std::string& name, RectTransform* root, int order) {
  GameObject& layer = kit::Stretch(scene, name, root);
  Canvas& canvas = layer.AddComponent<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = order;
  return layer;
}

PlayableHints& BuildHints(Scene& scene, RectTransform* root, const TableAids& aids, GameObject& controllers) {
  PlayableHints& hints = controllers.AddComponent<PlayableHints>();
  TapToPlay& tap = controllers.AddComponent<TapToPlay>();
  hints.driver = aids.driver;
  hints.tapToPlay = &tap;
  tap.driver = aids.driver;
  tap.hints = &hints;

  GameObject& markers = Layer(scene, "EndMarkers", root, kMarkersOrder);
  for (int k = 0; k < 2; ++k) {
    const std::string end = k == 0 ? "Top" : "Bottom";
    // The glow lies under the end's tile, in the screen's own layer.
    Image& glow = kit::Picture(scene, end + "EndGlow", root, {621, kTableCentreY}, {230, 230},
                               aids.art ? "Game/end_glow" : "");
    glow.gameObject().SetActive(false);
    hints.endGlow[k] = &glow.transform();
    Button& marker = kit::IconButton(scene, end + "EndMarker", &markers.transform(), {621, kTableCentreY},
                                     {kEndMarkerSize, kEndMarkerSize}, aids.art ? "Game/end_marker" : "");
    marker.gameObject().SetActive(false);
    hints.endMarker[k] = &marker.transform();
    if (k == 0) marker.onClick.Subscribe(tap, &TapToPlay::ChooseTop);
    else marker.onClick.Subscribe(tap, &TapToPlay::ChooseBottom);
  }
  if (!aids.art) return hints;
  kit::BuiltButton hint = kit::Button(scene, "HintButton", root, {kHintX, kHintY}, {200, 110}, "Results/button_gold",
                                      {kTable, "Hint"}, kit::ButtonText().Size(46));
  hint.button.onClick.Subscribe(hints, &PlayableHints::ShowHint);
  hints.hintButton = hint.button.gameObject();
  return hints;
}

void BuildUndo(Scene& scene, RectTransform* root, const TableAids& aids, GameObject& controllers, PlayableHints& hints) {
  TurnUndo& undo = controllers.AddComponent<TurnUndo>();
  undo.driver = aids.driver;
  undo.hints = &hints;
  kit::BuiltButton button = kit::Button(scene, "UndoButton", root, {kUndoX, kUndoY}, {200, 110},
                                        "Results/button_gold", {kTable, "Undo"}, kit::ButtonText().Size(46));
  undo.undoButton = &button.button;
  undo.undoLook = &button.button.gameObject().AddComponent<CanvasGroup>();
}

void BuildBoneyardStack(Scene& scene, RectTransform* root, const TableAids& aids, GameObject& controllers) {
  GameObject& stack = kit::Place(scene, "BoneyardStack", root, {kBoneyardStackX, kBoneyardStackY}, {200, 130});
  kit::Anchor(stack, kit::Edge::Top);  // under the pause button
  CanvasGroup& group = stack.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  if (aids.art) kit::Picture(scene, "Tiles", &stack.transform(), {62, 65}, {120, 120}, "Game/boneyard_stack");
  BoneyardStackView& view = controllers.AddComponent<BoneyardStackView>();
  view.board = aids.board;
  view.driver = aids.driver;
  view.group = &group;
  view.count = &kit::ValueLabel(scene, "Count", &stack.transform(), {158, 68}, {84, 70},
                                TableLabel(50, Color::FromHex(0xFFE08A)), "");
}

void BuildTurnDisplay(Scene& scene, const TableAids& aids, GameObject& controllers) {
  TurnIndicator& turn = controllers.AddComponent<TurnIndicator>();
  turn.driver = aids.driver;
  if (aids.yourTurn) {
    CanvasGroup& group = aids.yourTurn->gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    turn.yourTurnGroup = &group;
  }
  PlayerView* computer = aids.computer;
  if (!computer || !computer->playerAvatar) return;
  turn.computer = computer;
  PlayerAvatarView& avatar = *computer->playerAvatar;
  if (avatar.yourTurn) turn.computerHalo = &avatar.yourTurn->transform();

  // Three dots on a small plate beside the computer's badge.
  RectTransform* badge = &avatar.transform();
  GameObject& cue = kit::Place(scene, "Thinking", badge, {kThinkingFromBadge.x, kThinkingFromBadge.y}, {112, 48});
  CanvasGroup& group = cue.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  turn.thinking = &group;
  if (aids.art) kit::Picture(scene, "Plate", &cue.transform(), {56, 24}, {112, 48}, "Game/name_plate");
  for (int k = 0; k < 3; ++k) {
    Image& dot = kit::Picture(scene, "Dot" + std::to_string(k), &cue.transform(), {28.f + 28.f * k, 24}, {18, 18},
                              aids.art ? "Game/think_dot" : "");
    turn.thinkingDots.emplace_back(&dot);
  }
}

void BuildReveal(Scene& scene, RectTransform* root, const TableAids& aids, GameObject& controllers) {
  GameEndReveal& reveal = controllers.AddComponent<GameEndReveal>();
  reveal.driver = aids.driver;
  aids.driver->gameEndReveal = &reveal;
  GameObject& layer = Layer(scene, "GameEnd", root, kRevealOrder);
  RectTransform* top = &layer.transform();

  // A pip total beside each hand, in seat order.
  const kit::At places[2] = {{kHumanPipsX, kBadgeRowY}, {kComputerPipsX, kComputerPipsY}};
  for (int k = 0; k < 2; ++k) {
    GameObject& plate = kit::Place(scene, k == 0 ? "HumanPips" : "ComputerPips", top, places[k], {300, 76});
    kit::Anchor(plate, k == 0 ? kit::Edge::Bottom : kit::Edge::Top);  // beside its hand
    CanvasGroup& group = plate.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    kit::Picture(scene, "Plate", &plate.transform(), {150, 38}, {300, 76}, "Game/name_plate");
    Text& label = kit::Label(scene, "Total", &plate.transform(), {150, 37}, {270, 60}, {kTable, "Pips"},
                             TableLabel(40, Color::FromHex(0xFFE08A)));
    reveal.pipsGroups.emplace_back(&group);
    reveal.pipsLabels.emplace_back(&label);
  }

  GameObject& banner = kit::Place(scene, "EndBanner", top, {621, kTableCentreY}, {900, 240});
  CanvasGroup& group = banner.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  kit::Picture(scene, "Plate", &banner.transform(), {450, 120}, {900, 240}, "Game/end_banner");
  reveal.banner = &group;
  reveal.title = &kit::Label(scene, "Title", &banner.transform(), {450, 72}, {820, 96}, {kTable, "Blocked"},
                             TableLabel(72, Color::FromHex(0xFFE08A)));
  reveal.reason = &kit::Label(scene, "Reason", &banner.transform(), {450, 168}, {820, 100}, {kTable, "BlockedTie"},
                              TableLabel(36, Color::FromHex(0xFFF4D6)).Wrap(true));
}

}  // namespace

void BuildTableAids(Scene& scene, RectTransform* root, const TableAids& aids) {
  if (!aids.driver) return;
  GameObject& controllers = aids.driver->gameObject();
  PlayableHints& hints = BuildHints(scene, root, aids, controllers);
  if (aids.art) BuildUndo(scene, root, aids, controllers, hints);
  if (aids.board) BuildBoneyardStack(scene, root, aids, controllers);
  BuildTurnDisplay(scene, aids, controllers);
  // Only the played screen stops to show the hands; tables run without art go straight on.
  if (aids.art) BuildReveal(scene, root, aids, controllers);
}

}  // namespace scenes::game_screen
