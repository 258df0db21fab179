// Pieces held to the real screen's edges by the screen kit, in windows of every shape a
// phone or a tablet has: the reference layout stays put on a 9:16 window, edges follow the
// window (inside its safe area) on the others, and a change of shape re-lays them before
// the next frame is drawn.

#include <gtest/gtest.h>

#include <string>

#include "kit/EdgeAnchor.h"
#include "scenes/kit/ScreenKit.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
namespace kit = scenes::kit;
using Edge = kit::Edge;

struct Shape {
  const char* name;
  int width, height;
  Rect safe;  // pixels from the bottom left; empty: the whole window
  // The canvas the window shows, in reference units: how far it reaches past the
  // reference area's top and bottom, and past its sides, inside the safe area.
  float top, bottom, side;
  float felt;  // the height a background grows by: to the window's edges, insets or not
};

// 1242 x 2208 fitted whole: a 540 x 1170 window shows 1242 x 2691 units, a 768 x 1024 one
// 1656 x 2208.
const Shape kShapes[] = {
    {"9:16", 1080, 1920, {}, 0, 0, 0, 0},
    {"9:19.5", 540, 1170, {}, 241.5f, 241.5f, 0, 483},
    {"9:20", 1080, 2400, {}, 276, 276, 0, 552},
    {"3:4", 768, 1024, {}, 0, 0, 207, 0},
    // A notch of 50 pixels and a home bar of 30 at 1080 x 2400 (1.15 units a pixel).
    {"9:20 with insets", 1080, 2400, {0, 30, 1080, 2320}, 276 - 57.5f, 276 - 34.5f, 0, 552},
    // A 9:16 phone with a notch: the top row comes down into the reference area.
    {"9:16 with a notch", 1080, 1920, {0, 0, 1080, 1840}, -92, 0, 0, 0},
};

// A piece's edges on the canvas (origin at the centre, y up).
Rect OnCanvas(const GameObject& o) {
  const RectTransform& t = o.transform();
  const Rect r = t.rect();
  const Vector2 lo = t.TransformPoint(r.min()), hi = t.TransformPoint(r.max());
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

class ScreenEdgesTest : public testing_support::EngineTest {
 protected:
  void SetShape(const Shape& s) {
    Screen::SetResolution(s.width, s.height, 0);
    Screen::SetSafeArea(s.safe.width > 0 ? s.safe
                                         : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
  }
};

TEST_F(ScreenEdgesTest, EdgePiecesReachTheSafeEdgesOfEveryShape) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    SetShape(shape);
    Scene& scene = LoadScene("Edges " + std::string(shape.name), [](Scene&) {});
    GameObject& root = kit::Place(scene, "Root", nullptr, {621, 1104}, {1242, 2208});
    RectTransform* r = &root.transform();
    // Each flush with its edge of the reference area, as a builder lays them.
    GameObject& top = kit::Anchor(kit::Place(scene, "Top", r, {621, 50}, {1242, 100}), Edge::Top);
    GameObject& bottom = kit::Anchor(kit::Place(scene, "Bottom", r, {621, 2083}, {1242, 250}), Edge::Bottom);
    GameObject& left = kit::Anchor(kit::Place(scene, "Left", r, {30, 1104}, {60, 60}), Edge::Left);
    GameObject& right = kit::Anchor(kit::Place(scene, "Right", r, {1212, 1104}, {60, 60}), Edge::Right);
    GameObject& list = kit::Anchor(kit::Place(scene, "List", r, {621, 1104}, {1000, 1600}), Edge::Height);
    GameObject& felt = kit::Anchor(kit::Stretch(scene, "Felt", r), Edge::Cover);
    GameObject& centred = kit::Place(scene, "Dialog", r, {621, 1104}, {900, 900});
    RectTransform* layer = kit::EdgeLayer(scene, "Bottom layer", r, Edge::Bottom);
    GameObject& inLayer = kit::Place(scene, "Hand", layer, {621, 2108}, {1000, 200});
    Frames(1);

    const float refTop = 1104, refBottom = -1104;
    EXPECT_NEAR(OnCanvas(top).max().y, refTop + shape.top, 0.01f);
    EXPECT_NEAR(OnCanvas(top).height, 100, 0.01f) << "moved, not stretched";
    EXPECT_NEAR(OnCanvas(bottom).y, refBottom - shape.bottom, 0.01f);
    EXPECT_NEAR(OnCanvas(inLayer).y, refBottom - shape.bottom, 0.01f) << "a layer carries its pieces";
    EXPECT_NEAR(OnCanvas(left).x, -621 - shape.side, 0.01f);
    EXPECT_NEAR(OnCanvas(right).max().x, 621 + shape.side, 0.01f);
    EXPECT_NEAR(OnCanvas(list).height, 1600 + shape.top + shape.bottom, 0.01f);
    EXPECT_NEAR(OnCanvas(list).max().y, 800 + shape.top, 0.01f) << "grown on each side by that side's room";
    EXPECT_NEAR(OnCanvas(list).width, 1000, 0.01f);
    // The felt keeps its shape and covers the window's whole height, under any notch too.
    const Rect f = OnCanvas(felt);
    EXPECT_NEAR(f.width / f.height, 1242.f / 2208.f, 1e-4f);
    EXPECT_NEAR(f.height, 2208 + shape.felt, 0.01f);
    EXPECT_NEAR(f.center().y, 0, 0.01f);
    EXPECT_NEAR(OnCanvas(centred).center().y, 0, 0.01f) << "the rest keeps the reference layout";
    EXPECT_NEAR(OnCanvas(centred).center().x, 0, 0.01f);
  }
}

TEST_F(ScreenEdgesTest, AChangeOfShapeReLaysBeforeTheNextFrameAndLeavesOtherMovesAlone) {
  SetShape(kShapes[0]);
  Scene& scene = LoadScene("Edges", [](Scene&) {});
  GameObject& root = kit::Place(scene, "Root", nullptr, {621, 1104}, {1242, 2208});
  GameObject& bar = kit::Anchor(kit::Place(scene, "Bar", &root.transform(), {621, 2083}, {1242, 250}), Edge::Bottom);
  Frames(1);
  EXPECT_NEAR(OnCanvas(bar).y, -1104, 0.01f);
  // Something else moves the bar along the other axis (a mirrored row, say).
  bar.transform().anchoredPosition.x = 40;
  for (const Shape& shape : {kShapes[2], kShapes[1], kShapes[3], kShapes[0], kShapes[4]}) {
    SCOPED_TRACE(shape.name);
    SetShape(shape);
    Frames(1);
    EXPECT_NEAR(OnCanvas(bar).y, -1104 - shape.bottom, 0.01f);
    EXPECT_NEAR(bar.transform().anchoredPosition.x, 40, 0.01f);
    EXPECT_NEAR(OnCanvas(bar).height, 250, 0.01f);
  }
}

}  // namespace
