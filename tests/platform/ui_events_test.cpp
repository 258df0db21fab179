// The UI event system: what a ray hits, and clicks, drags and the controls built on them.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Makes a scene object with a Canvas that fills the screen area. A box placed on it at {0, 0} is
// hit by a pointer at {0, 0}, so the tests below use the same numbers for layout and for touches.
GameObject& Canvased(Scene& s, const std::string& name, int order) {
  GameObject& obj = s.CreateObject(name);
  obj.AddComponent<Canvas>().sortingOrder = order;
  obj.transform().StretchToParent();
  return obj;
}

// A bare rectangle without a graphic, used for panels, scroll content and slider fills. The
// position is that of its centre until a test changes pivot or anchors: size 200 at x 0 covers
// -100 to 100.
GameObject& Box(Scene& s, const std::string& name, GameObject& parent, Vector2 pos, Vector2 size) {
  GameObject& obj = s.CreateObject(name, &parent.transform());
  obj.transform().anchoredPosition = pos;
  obj.transform().sizeDelta = size;
  return obj;
}

// The Image is what gives a ray something to hit. The default size reaches 100 units from the
// centre on each side, which the hit points in the tests count on.
GameObject& ImageBox(Scene& s, const std::string& name, GameObject& parent, Vector2 pos = {}, Vector2 size = {200, 200}) {
  GameObject& obj = Box(s, name, parent, pos, size);
  obj.AddComponent<Image>();
  return obj;
}

// The click handler holds a reference to the caller's counter, so the counter has to outlive the
// button. The tests declare it before they load the scene.
Button& ButtonBox(Scene& s, const std::string& name, GameObject& parent, Vector2 pos, int& clicks) {
  GameObject& obj = ImageBox(s, name, parent, pos);
  Button& b = obj.AddComponent<Button>();
  b.onClick += [&clicks] { ++clicks; };
  return b;
}

// A helper on a control's object (the way a "finger lifted" notice rides on a slider).
struct LiftWatcher : Component, PointerHandler {
  // Counts pointer-up calls, to show that the control on the same object doesn't keep the event to
  // itself.
  int lifts = 0;
  void OnPointerUp(PointerEventData&) override { ++lifts; }
};

// Turns a miss into the text "none", so hits and misses compare as strings and a failure prints
// readable names.
std::string HitName(Vector2 p) {
  GameObject* hit = RaycastUI(p);
  return hit ? hit->name : "none";
}

}  // namespace

class UIEventsTest : public EngineTest {};

TEST_F(UIEventsTest, TopmostTargetWinsBySortingOrderNotCreationOrder) {
  Canvas* high = nullptr;
  Canvas* nested = nullptr;
  LoadScene("UI/Order", [&](Scene& s) {
    // High is created before Low, so if creation order decided, Low would end up in front. That
    // makes the two rules give different answers.
    GameObject& h = Canvased(s, "High", 10);
    high = h.GetComponent<Canvas>();
    ImageBox(s, "HighImage", h);
    GameObject& l = Canvased(s, "Low", 5);
    ImageBox(s, "LowImage", l);
    // Covers x from -50 to 150, so it overlaps the other images on the right and leaves x -80 to
    // them.
    GameObject& n = ImageBox(s, "Nested", l, {50, 0});
    nested = &n.AddComponent<Canvas>();
    nested->sortingOrder = 20;
  });
  EXPECT_EQ(HitName({-50, 0}), "HighImage");
  // A nested canvas without override draws (and is hit) as part of its parent.
  EXPECT_EQ(HitName({60, 0}), "HighImage");
  // From here the nested canvas sorts by its own 20, which beats High's 10. Before this it counted
  // with Low's 5 and lost.
  nested->overrideSorting = true;
  EXPECT_EQ(HitName({60, 0}), "Nested");
  // Changes the order after loading, so a sorted list kept from the earlier raycasts would give
  // the wrong answer. At x -80 Nested is out of reach and Low's 5 now beats 0.
  high->sortingOrder = 0;
  EXPECT_EQ(HitName({-80, 0}), "LowImage");
  EXPECT_EQ(HitName({500, 500}), "none");
}

// One front image and one back image at the same spot; each row changes what decides whether the
// ray stops at the front one.
TEST_F(UIEventsTest, GroupsBlockRaysOrLetThemThrough) {
  struct Case {
    const char* what;
    bool blocks;
    bool childIgnoresParent;
    bool frontIsTarget;
    const char* hit;
  };
  const Case cases[] = {
      {"blocking group", true, false, true, "Front"},
      {"group that lets rays through", false, false, true, "Back"},
      {"inner group ignoring the outer one", false, true, true, "Front"},
      {"image that is no raycast target", true, false, false, "Back"},
  };
  for (const Case& c : cases) {
    // The scene is built afresh for each row, so no group setting carries over to the next.
    LoadScene("UI/Groups", [&](Scene& s) {
      ImageBox(s, "Back", Canvased(s, "Bottom", 0));
      GameObject& top = Canvased(s, "Top", 1);
      top.AddComponent<CanvasGroup>().blocksRaycasts = c.blocks;
      GameObject& front = ImageBox(s, "Front", top);
      front.GetComponent<Image>()->raycastTarget = c.frontIsTarget;
      // The inner group keeps its default blocksRaycasts. Front is expected to be hit, so ignoring
      // the parent means that the outer group's "let through" no longer applies.
      if (c.childIgnoresParent) front.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    });
    EXPECT_EQ(HitName({0, 0}), c.hit) << c.what;
  }
}

TEST_F(UIEventsTest, ClearImageStillSwallowsTouchesButInactiveOneDoesNot) {
  int clicks = 0;
  GameObject* blocker = nullptr;
  LoadScene("UI/Blocker", [&](Scene& s) {
    GameObject& c = Canvased(s, "C", 0);
    ButtonBox(s, "Play", c, {}, clicks);
    // Comes after Play under the same canvas, so it lies on top of the button and covers it whole.
    blocker = &ImageBox(s, "Blocker", c, {}, {1242, 2208});
    // Only the colour changes; raycastTarget stays as it was. Being hit depends on that flag and
    // not on whether anything can be seen.
    blocker->GetComponent<Image>()->color = Color::clear();
  });
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  blocker->SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, ButtonClicksOnPressAndReleaseOverItAndSqueezesWhileHeld) {
  int clicks = 0;
  Button* button = nullptr;
  LoadScene("UI/Button", [&](Scene& s) {
    GameObject& c = Canvased(s, "C", 0);
    button = &ButtonBox(s, "Play", c, {0, 0}, clicks);
    // A label inside the button: pressing it presses the button.
    ImageBox(s, "Icon", button->gameObject(), {0, 0}, {50, 50});
  });
  // {5, 5} lands on the icon, which spans 25 units around the centre and has no handler of its
  // own. The press has to climb to the parent to reach the button.
  PointerDown({5, 5});
  // The squeeze is expected at once, with no frames run between the press and the check.
  EXPECT_FLOAT_EQ(button->transform().localScale.x, button->pressedScale);
  EXPECT_EQ(clicks, 0);
  PointerUp({5, 5});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(button->transform().localScale.x, 1);

  Tap({80, -80});  // on the button, off the icon
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIEventsTest, NoClickAfterADragOrARelaseElsewhere) {
  int clicks = 0;
  Button* button = nullptr;
  LoadScene("UI/Button", [&](Scene& s) {
    GameObject& c = Canvased(s, "C", 0);
    button = &ButtonBox(s, "Play", c, {0, 0}, clicks);
    ImageBox(s, "Other", c, {0, 500});
  });
  Drag({0, 0}, {0, 500});
  EXPECT_EQ(clicks, 0) << "released on another image";
  // Sixty units is past the drag threshold but still inside the button's 100, so being over the
  // button at release is not enough for a click.
  Drag({0, 0}, {60, 0});
  EXPECT_EQ(clicks, 0) << "a drag that ends on the same button";
  PointerDown({0, 500});
  PointerUp({0, 0});
  EXPECT_EQ(clicks, 0) << "pressed elsewhere, released on the button";
  // The scale must be back to normal even though none of these presses became a click; otherwise a
  // cancelled press would leave the button squeezed.
  EXPECT_FLOAT_EQ(button->transform().localScale.x, 1);
  // The counter-case: the pointer moves about 3.6 units, so this still counts as a click.
  PointerDown({0, 0});
  PointerMove({3, 2});  // a wobble below the drag threshold
  PointerUp({3, 2});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, ParentGroupThatIsNotInteractableStopsClicksButStillBlocks) {
  int clicks = 0, behind = 0;
  CanvasGroup* group = nullptr;
  LoadScene("UI/Disabled", [&](Scene& s) {
    ButtonBox(s, "Behind", Canvased(s, "Bottom", 0), {}, behind);
    GameObject& top = Canvased(s, "Top", 1);
    group = &top.AddComponent<CanvasGroup>();
    // The group sits two levels above the button, with a plain panel between, so the button has to
    // look through all its ancestors and not just its parent.
    group->interactable = false;
    GameObject& panel = Box(s, "Panel", top, {}, {600, 600});
    ButtonBox(s, "Play", panel, {}, clicks);
  });
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // A disabled button still takes the hit. If the ray went on, a tap on a greyed-out control would
  // trigger whatever lies behind it.
  EXPECT_EQ(behind, 0);
  // The setting is read again at the next press, with no reload needed.
  group->interactable = true;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, DraggingAScrollViewMovesItsContentAndCancelsTheButtonUnderTheFinger) {
  int clicks = 0;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  RectTransform* row = nullptr;
  LoadScene("UI/Scroll", [&](Scene& s) {
    GameObject& c = Canvased(s, "C", 0);
    GameObject& view = ImageBox(s, "View", c, {0, 0}, {600, 1000});
    scroll = &view.AddComponent<ScrollRect>();
    GameObject& list = Box(s, "Content", view, {0, 0}, {600, 3000});
    // Pivot and anchors at the top edge make anchoredPosition.y equal to the distance scrolled: 0
    // at the top, and 3000 - 1000 = 2000 at the bottom.
    list.transform().pivot = {0.5f, 1};
    list.transform().anchorMin = list.transform().anchorMax = {0.5f, 1};
    content = &list.transform();
    scroll->content = content;
    // Without this the content could glide on after the release, and the exact 400 checked below
    // would not hold.
    scroll->inertia = false;
    // The row is 1200 above the content's centre, which is 300 below its top edge. With the view's
    // top at y 500, the row starts at y 200.
    row = &ButtonBox(s, "Row", list, {0, 1200}, clicks).transform();
  });
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4);  // at the top
  const Vector2 start = row->position().xy();
  Drag(start, start + Vector2{0, 400});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->anchoredPosition.y, 400, 1e-3) << "the content keeps up with the finger";
  // The range is content height minus view height, 2000, and 1 means the top, so 400 units of
  // scrolling leave 0.8.
  EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 400.f / 2000, 1e-4);

  // The position is read again because the row moved with the content. This shows that the
  // cancelled press does not leave the button deaf to the next tap.
  Tap(row->position().xy());
  EXPECT_EQ(clicks, 1);
}

// Pulls the content beyond its range, checks it while the finger is still down, and then checks
// where it comes to rest. The range is 0 to 2000, as 3000 units of content move in a 1000-unit
// view.
TEST_F(UIEventsTest, ScrollContentSettlesBackInsideTheViewAfterOverscroll) {
  struct Case {
    const char* what;
    ScrollRect::MovementType type;
    float pull;
    float restY;
  };
  const Case cases[] = {
      {"elastic past the bottom end", ScrollRect::MovementType::Elastic, 3000, 2000},
      {"elastic past the top", ScrollRect::MovementType::Elastic, -500, 0},
      {"clamped past the bottom end", ScrollRect::MovementType::Clamped, 3000, 2000},
  };
  for (const Case& c : cases) {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    LoadScene("UI/Scroll", [&](Scene& s) {
      GameObject& view = ImageBox(s, "View", Canvased(s, "C", 0), {0, 0}, {600, 1000});
      scroll = &view.AddComponent<ScrollRect>();
      scroll->movementType = c.type;
      GameObject& list = Box(s, "Content", view, {0, 0}, {600, 3000});
      list.transform().pivot = {0.5f, 1};
      list.transform().anchorMin = list.transform().anchorMax = {0.5f, 1};
      content = &list.transform();
      scroll->content = content;
    });
    PointerDown({0, 0});
    // Ten equal steps, so the limits are tested on a pull that builds up: 300 units a step for the
    // 3000 rows.
    for (int i = 1; i <= 10; ++i) PointerMove({0, c.pull * i / 10});
    // A clamped view must already sit at its limit while held. An elastic one may go over, but by
    // less than the finger did: under 1000 for the bottom pull and under 500 for the top.
    if (c.type == ScrollRect::MovementType::Clamped) EXPECT_NEAR(content->anchoredPosition.y, c.restY, 1e-2) << c.what;
    else EXPECT_LT(std::fabs(content->anchoredPosition.y - c.restY), std::fabs(c.pull - c.restY)) << c.what << ": resists the pull";
    PointerUp({0, c.pull});
    // Time for the elastic return to finish; the clamped row must simply stay where it is.
    Seconds(3);
    EXPECT_NEAR(content->anchoredPosition.y, c.restY, 0.5f) << c.what;
    EXPECT_NEAR(scroll->velocity.y, 0, 1e-3) << c.what;
  }
}

TEST_F(UIEventsTest, ScrollFlingKeepsGoingAfterReleaseAndSettingThePositionMovesContent) {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  LoadScene("UI/Scroll", [&](Scene& s) {
    GameObject& view = ImageBox(s, "View", Canvased(s, "C", 0), {0, 0}, {600, 1000});
    scroll = &view.AddComponent<ScrollRect>();
    GameObject& list = Box(s, "Content", view, {0, 0}, {600, 5000});
    // Same top-edge layout as in the other scroll tests, but with a range of 5000 - 1000 = 4000,
    // so the fling has room to run before it meets the end.
    list.transform().pivot = {0.5f, 1};
    list.transform().anchorMin = list.transform().anchorMax = {0.5f, 1};
    content = &list.transform();
    scroll->content = content;
  });
  // 400 units in a tenth of a second, about 4000 units per second at release. Inertia is left at
  // its default, which this test needs to be on.
  Drag({0, -200}, {0, 200}, 0.1f);
  const float atRelease = content->anchoredPosition.y;
  Seconds(0.3f);
  EXPECT_GT(content->anchoredPosition.y, atRelease + 20);
  Seconds(5);
  // Compared exactly, so the slowing must end in a real zero and not in ever smaller speeds.
  EXPECT_EQ(scroll->velocity.y, 0);

  // 1 is the top and 0 the bottom, so 0.25 means three quarters of the 4000 has been scrolled:
  // 3000.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->anchoredPosition.y, 0.75f * 4000, 1e-2);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
}

TEST_F(UIEventsTest, SliderValueFollowsTheFingerAndMovesFillAndHandle) {
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> seen;
  LiftWatcher* watcher = nullptr;
  LoadScene("UI/Slider", [&](Scene& s) {
    GameObject& obj = ImageBox(s, "Slider", Canvased(s, "C", 0), {0, 0}, {400, 40});
    slider = &obj.AddComponent<Slider>();
    // With the minimum at 0, the value is ten times the fraction of the track that the finger has
    // passed.
    slider->maxValue = 10;
    fill = &Box(s, "Fill", obj, {}, {0, 0}).transform();
    handle = &ImageBox(s, "Handle", obj, {}, {40, 40}).transform();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged += [&](float v) { seen.push_back(v); };
    watcher = &obj.AddComponent<LiftWatcher>();
  });
  // The track runs from x -200 to 200, so -100 is 100 / 400 = 0.25 along, which gives the value
  // 2.5.
  PointerDown({-100, 0});  // a quarter along the track
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
  EXPECT_NEAR(fill->anchorMax.x, 0.25f, 1e-4);
  // Fill and handle are moved through their anchors, so they hold the fraction of the track rather
  // than a distance in units.
  EXPECT_NEAR(handle->anchorMin.x, 0.25f, 1e-4);
  PointerMove({100, 0});
  PointerMove({900, 0});  // past the end: clamped
  // The release is far outside the slider, yet it must go to the object that was pressed.
  // Otherwise the watcher would miss the lift.
  PointerUp({900, 0});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_FLOAT_EQ(handle->anchorMax.x, 1);
  // Stops the test here if no change was reported, since back() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 10);
  EXPECT_EQ(watcher->lifts, 1) << "every handler on the pressed object hears the lift";

  slider->wholeNumbers = true;
  Tap({-55, 0});  // 0.3625 of the way: 3.625 rounds to 4
  EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(UIEventsTest, InputFieldTypesAndDeletesAtItsCaretRefusesTextPastItsLimitAndEndsOnReturnOrAPressElsewhere) {
  InputField* field = nullptr;
  Text* label = nullptr;
  std::vector<std::string> ended;
  LoadScene("UI/Input", [&](Scene& s) {
    GameObject& c = Canvased(s, "C", 0);
    GameObject& obj = ImageBox(s, "Name", c, {0, 0}, {600, 100});
    field = &obj.AddComponent<InputField>();
    label = &Box(s, "Text", obj, {}, {600, 100}).AddComponent<Text>();
    field->textComponent = label;
    field->characterLimit = 5;
    field->onEndEdit += [&](const std::string& t) { ended.push_back(t); };
    ImageBox(s, "Elsewhere", c, {0, 600});
  });
  Input::InjectText("ignored");
  Frames(1);
  EXPECT_EQ(field->text(), "");
  Tap({0, 0});
  ASSERT_TRUE(field->isFocused());
  int refused = 0;
  field->onLimitReached += [&] { refused++; };
  Input::InjectText("Sa\xC3\xAF" "dxyz");  // seven characters passing a limit of five: refused whole
  Frames(1);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(refused, 1);
  Input::InjectText("Sa\xC3\xAF" "dx");  // five characters in six bytes fit
  Frames(1);
  EXPECT_EQ(field->text(), "Sa\xC3\xAF" "dx");
  Input::InjectText("y");
  Frames(1);
  EXPECT_EQ(field->text(), "Sa\xC3\xAF" "dx");
  EXPECT_EQ(refused, 2);
  for (int i = 0; i < 3; ++i) Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Sa");  // the two-byte letter goes whole
  EXPECT_EQ(label->text, "Sa");
  // Backspace deletes before the caret, wherever it was moved; typing goes in there.
  Input::InjectText("\xC3\xAF" "d");
  Frames(1);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "S\xC3\xAF" "d");
  Input::InjectText("a");
  Frames(1);
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);  // past the end stays at the end
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Sa\xC3\xAF");
  for (int i = 0; i < 5; ++i) Key(KeyCode::Backspace);  // past the start does nothing
  EXPECT_EQ(field->text(), "");
  Input::InjectText("Sa");
  Frames(1);
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Sa"});

  Tap({0, 0});
  Tap({0, 600});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UIEventsTest, TogglesInAGroupKeepExactlyOneOn) {
  Toggle* a = nullptr;
  Toggle* b = nullptr;
  LoadScene("UI/Toggles", [&](Scene& s) {
    GameObject& c = Canvased(s, "C", 0);
    ToggleGroup& group = c.AddComponent<ToggleGroup>();
    a = &ImageBox(s, "A", c, {-300, 0}).AddComponent<Toggle>();
    b = &ImageBox(s, "B", c, {300, 0}).AddComponent<Toggle>();
    a->group = &group;
    b->group = &group;
    // A starts on, so the first tap on B has something to switch off.
    a->SetIsOn(true, false);
  });
  Tap({300, 0});
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  // Tapping a toggle that is on would normally switch it off; in this group that would leave none
  // on, so it is refused.
  Tap({300, 0});
  EXPECT_TRUE(b->isOn()) << "the last one on stays on";
  // B is still on here, so a tap that got through would move the selection to A.
  a->interactable = false;
  Tap({-300, 0});
  EXPECT_FALSE(a->isOn());
}
