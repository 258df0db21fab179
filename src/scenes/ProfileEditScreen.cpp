// The profile editor: the chosen avatar large, the name field, the grid of avatars with a
// highlight on the chosen one, and Done.

#include <string>

#include "kit/NavigationController.h"
#include "online/EditManager.h"
#include "scenes/ProfileScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace ProfileLayout;

namespace {

constexpr const char* kTable = "Profile";
constexpr int kSortingOrder = 70;
constexpr int kAvatarCount = 11;  // "Avatars/1" to "Avatars/11"; 0 is the default one
constexpr float kCardY = 1104, kCardHeight = 1620;
// The card's top edge: 1104 - 810 = 294, which puts the title's centre at 394.
constexpr float kTop = kCardY - kCardHeight / 2;
constexpr int kNameLimit = 16;

}  // namespace

void BuildProfileEdit(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Profile Edit", nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();
  kit::Veil(scene, r, 0.55f);
  kit::Picture(scene, "Card", r, {621, kCardY}, {1040, kCardHeight}, "Results/card");
  EditManager& editor = root.AddComponent<EditManager>();

  kit::Label(scene, "Title", r, {621, kTop + 100}, {800, 110}, {kTable, "EditTitle"},
             kit::Title().Size(80).Colors(Color::FromHex(0xFFE27A), Color::FromHex(0x6B3A08)));
  // Starts on the default picture; the editor gets this image at the end, to show the chosen
  // avatar in it.
  Image& preview = kit::Picture(scene, "Chosen", r, {621, 598}, {170, 170}, "Avatars/0", kit::Fit::KeepAspect);
  kit::Picture(scene, "Ring", r, {621, 598}, {195, 195}, "Panels/avatar_ring");

  // The name: a field that takes the typed text; confirming it stores the name.
  kit::Label(scene, "Name Caption", r, {621, kNameY - 112}, {860, 60}, {kTable, "NameCaption"},
             kit::Body().Size(40).Bold());
  GameObject& field = kit::Place(scene, "Name", r, {kNameX, kNameY}, {860, 130});
  kit::Picture(field, "Panels/field", kit::Fit::Fill, true);
  // Positions inside the field count from its top left, so {430, 65} is the middle of its 860 by
  // 130. The hint shares that centre, as the two stand in for each other.
  Text& typed = kit::ValueLabel(scene, "Text", &field.transform(), {430, 65}, {780, 100}, kit::Counter().Size(58).Wrap(false));
  Text& hint = kit::Label(scene, "Placeholder", &field.transform(), {430, 65}, {780, 100}, {kTable, "NamePlaceholder"},
                          kit::Body().Size(48).Fill(Color::FromHex(0x7C8BD0)));
  InputField& input = field.AddComponent<InputField>();
  input.textComponent = typed;
  input.placeholder = hint;
  input.characterLimit = kNameLimit;
  // UpdateName takes no argument, so the text passed to the handler is dropped; the editor has the
  // field itself through nameInputField.
  input.onEndEdit.Subscribe(editor, [&editor](const std::string&) { editor.UpdateName(); });

  kit::Label(scene, "Avatars Caption", r, {621, kGridTop - 150}, {860, 60}, {kTable, "AvatarsCaption"},
             kit::Body().Size(40).Bold());
  // Starts at 1 because the default avatar, 0, has no place in the grid. Avatar 6 is column 1 of
  // row 1: x = 621 - 0.5 * 225 = 508.5, y = 1130 + 225 = 1355. The eleventh leaves the third row
  // one short.
  for (int i = 1; i <= kAvatarCount; ++i) {
    const kit::At at{GridX(i), GridY(i)};
    // Created before its avatar so that it lies behind; at 225 against 180 it shows 22.5 units all
    // round.
    GameObject& frame = kit::Place(scene, "Frame " + std::to_string(i), r, at, {225, 225});
    kit::Picture(frame, "Panels/avatar_highlight");
    frame.SetActive(false);
    engine::Button& avatar =
        kit::IconButton(scene, "Avatar " + std::to_string(i), r, at, {180, 180}, "Avatars/" + std::to_string(i),
                        kit::Fit::KeepAspect);
    // The handler keeps its own copy of this reference, since the loop's variables are gone by the
    // time of a tap.
    Ref<GameObject> frameRef(frame);
    avatar.onClick.Subscribe(editor, [&editor, i, frameRef] {
      editor.ChangeAvatar(i);
      editor.OnSelectAvatar(frameRef.get());
    });
    // Appended in grid order, so avatar i has its highlight at index i - 1.
    editor.frames.emplace_back(frame);
  }

  kit::Button(scene, "Done", r, {kDoneX, kDoneY}, {560, 150}, "Results/button_green", {kTable, "Done"})
      .button.onClick.Subscribe(editor, &EditManager::OnDoneButtonClick);

  // The handlers above run only on later input, so setting these fields last is early enough.
  editor.nameInputField = input;
  editor.selectedAvatarImage = preview;
}

}  // namespace scenes
