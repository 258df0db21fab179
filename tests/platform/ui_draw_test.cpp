// The draw list: order across canvases and scenes, group alpha, and image geometry.

#include <gtest/gtest.h>

#include <cmath>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Builds small scenes, collects the engine's draw list and checks what is drawn, in which order
// and with what alpha, matrix and settings; then checks how one draw item is cut into quads or
// triangles. The scene tests use the helpers to put images under canvases and read the list from
// the core. The geometry tests skip the scene: they fill in an item by hand and pass it to
// BuildImageGeometry. A canvas made under a parent here overrides sorting and so gets a layer of
// its own, which the order test depends on.
GameObject& Canvased(Scene& s, const std::string& name, int order, RectTransform* parent = nullptr) {
  GameObject& obj = s.CreateObject(name, parent);
  Canvas& c = obj.AddComponent<Canvas>();
  c.sortingOrder = order;
  c.overrideSorting = parent != nullptr;
  obj.transform().StretchToParent();
  return obj;
}

Image& ImageIn(Scene& s, const std::string& name, GameObject& parent) {
  GameObject& obj = s.CreateObject(name, &parent.transform());
  obj.transform().sizeDelta = {100, 100};
  Image& img = obj.AddComponent<Image>();
  // Opaque white is the baseline: the alpha tests multiply from 1, and the order test replaces
  // just the red channel.
  img.color = Color(1, 1, 1, 1);
  return img;
}

// Names drawn, in order (each image carries its name in its colour's red channel index).
std::vector<std::string> DrawnNames(EngineCore& core, const std::vector<std::string>& names) {
  DrawList list;
  core.CollectDrawList(list);
  std::vector<std::string> out;
  for (const DrawItem& item : list.items) {
    // Rounds because an index stored as a hundredth may come back slightly low; truncating could
    // turn 3 into 2.
    const int i = static_cast<int>(std::lround(item.color.r * 100));
    // An image without a tag has red 1, which gives 100 and prints as "?" instead of reading
    // outside the list.
    out.push_back(i >= 0 && i < static_cast<int>(names.size()) ? names[i] : "?");
  }
  return out;
}

}  // namespace

class UIDrawTest : public EngineTest {};

TEST_F(UIDrawTest, CanvasesDrawBySortingOrderThenSceneThenHierarchy) {
  const std::vector<std::string> names = {"a1", "a2", "a3", "a4", "b1", "loose", "off", "hidden", "clear"};
  auto tag = [&](Image& img, const std::string& n) {
    // A name missing from the list would get the index one past its end and show up as "?".
    const auto i = std::find(names.begin(), names.end(), n) - names.begin();
    img.color.r = static_cast<float>(i) / 100.f;
  };
  LoadScene("Draw/A", [&](Scene& s) {
    GameObject& root = Canvased(s, "RootA", 10);
    tag(ImageIn(s, "a1", root), "a1");
    Image& a2 = ImageIn(s, "a2", root);
    tag(a2, "a2");
    // A nested canvas without override is part of its parent's layer.
    a2.gameObject().AddComponent<Canvas>().sortingOrder = 99;
    tag(ImageIn(s, "a3", a2.gameObject()), "a3");
    // Nested in RootA but sorted separately, so its image is drawn before RootA's own, although it
    // comes later in the hierarchy.
    GameObject& low = Canvased(s, "Low", 0, &root.transform());
    tag(ImageIn(s, "a4", low), "a4");
    tag(ImageIn(s, "off", root), "off");
    // Three ways for an image to drop out follow: a disabled component, an inactive object and
    // zero alpha.
    s.FindByPath("RootA/off")->GetComponent<Image>()->SetEnabled(false);
    tag(ImageIn(s, "hidden", root), "hidden");
    s.FindByPath("RootA/hidden")->SetActive(false);
    Image& clear = ImageIn(s, "clear", root);
    tag(clear, "clear");
    clear.color.a = 0;
    // Not under any canvas: never drawn.
    GameObject& loose = s.CreateObject("Loose");
    Image& li = loose.AddComponent<Image>();
    tag(li, "loose");
  });
  // Additive loading keeps the first scene. Both root canvases have order 10, so the order of the
  // scenes decides and b1 comes last.
  LoadScene("Draw/B", [&](Scene& s) { tag(ImageIn(s, "b1", Canvased(s, "RootB", 10)), "b1"); },
            LoadSceneMode::Additive);
  EXPECT_EQ(DrawnNames(core(), names), (std::vector<std::string>{"a4", "a1", "a2", "a3", "b1"}));
}

TEST_F(UIDrawTest, GroupAlphaMultipliesDownUnlessAGroupIgnoresItsParents) {
  Image* plain = nullptr;
  Image* ignoring = nullptr;
  LoadScene("Draw/Alpha", [&](Scene& s) {
    GameObject& root = Canvased(s, "Root", 0);
    root.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& panel = s.CreateObject("Panel", &root.transform());
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    plain = &ImageIn(s, "Plain", panel);
    plain->color.a = 0.8f;
    ignoring = &ImageIn(s, "Own", panel);
    CanvasGroup& own = ignoring->gameObject().AddComponent<CanvasGroup>();
    own.alpha = 0.4f;
    own.ignoreParentGroups = true;
  });
  // 0.8 of its own times 0.5 for the panel times 0.5 for the root.
  EXPECT_NEAR(plain->EffectiveAlpha(), 0.2f, 1e-5);
  // Its own group counts, 0.4 times an image alpha of 1, but the two groups above it do not.
  EXPECT_NEAR(ignoring->EffectiveAlpha(), 0.4f, 1e-5);
  DrawList list;
  core().CollectDrawList(list);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_NEAR(list.items[0].color.a, 0.2f, 1e-5);
  EXPECT_NEAR(list.items[1].color.a, 0.4f, 1e-5);

  // The parent is the panel that holds both images. Plain falls to 0 and is skipped, while the
  // other ignores the panel and stays at 0.4.
  plain->gameObject().transform().parent()->gameObject().GetComponent<CanvasGroup>()->alpha = 0;
  // Collecting into a used list replaces its contents; otherwise the two earlier items would still
  // be counted.
  core().CollectDrawList(list);
  ASSERT_EQ(list.items.size(), 1u) << "a faded-out group's images are skipped";
  EXPECT_EQ(list.items[0].color.a, 0.4f);
}

TEST_F(UIDrawTest, ItemsCarryTheWorldMatrixAndTheImageSettings) {
  auto sprite = Sprite::Create(Texture::FromPixels(4, 2, std::vector<std::uint32_t>(8, 0xFFFFFFFFu)), "pix");
  LoadScene("Draw/Matrix", [&](Scene& s) {
    GameObject& root = Canvased(s, "Root", 0);
    Image& img = ImageIn(s, "Img", root);
    img.sprite = sprite;
    img.type = Image::Type::Filled;
    img.fillAmount = 0.5f;
    img.transform().anchoredPosition = {300, 200};
    img.transform().localScale = {2, 2, 1};
    // Replaces the helper's 100 by 100 with the sprite's 4 by 2 pixels, which gives the rect from
    // -2, -1 around the pivot.
    img.SetNativeSize();
    Text& t = s.CreateObject("Label", &root.transform()).AddComponent<Text>();
    t.text = "Hi";
  });
  DrawList list;
  core().CollectDrawList(list);
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& img = list.items[0];
  EXPECT_EQ(img.sprite, sprite.get());
  EXPECT_EQ(img.rect, (Rect{-2, -1, 4, 2}));
  // Scale applies before position: 1 * 2 + 300 = 302 and 1 * 2 + 200 = 202. The size of the rect
  // plays no part.
  EXPECT_EQ(img.world.MultiplyPoint({1, 1}), (Vector2{302, 202}));
  EXPECT_EQ(img.image.type, Image::Type::Filled);
  EXPECT_FLOAT_EQ(img.image.fillAmount, 0.5f);
  EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text);
  ASSERT_NE(list.items[1].text, nullptr);
  EXPECT_EQ(list.items[1].text->text, "Hi");
}

// ---- geometry (no engine needed) ----

namespace {

// The item stores a plain pointer, so the caller has to keep the sprite alive while the geometry
// is built.
DrawItem ImageItem(Rect r, const Sprite* s, Image::Type type) {
  DrawItem item;
  item.rect = r;
  item.sprite = s;
  item.image.type = type;
  return item;
}

// Adds half the absolute cross product of two edges for each three vertices. The winding does not
// matter, an empty list gives 0, and overlapping triangles would count twice.
float TriangleArea(const std::vector<ImageVertex>& v) {
  float a = 0;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vector2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

}  // namespace

TEST(UIImageGeometry, SlicedKeepsBordersAndStretchesTheMiddle) {
  auto sprite = Sprite::Create(Texture::FromPixels(30, 30, std::vector<std::uint32_t>(900)), "panel");
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 10;
  const ImageGeometry g = BuildImageGeometry(ImageItem({-100, -50, 200, 100}, sprite.get(), Image::Type::Sliced));
  // Three columns by three rows, numbered from the bottom left, so 0 is a corner and 4 the centre.
  // Stopping here on a wrong count keeps the indexing below in range.
  ASSERT_EQ(g.quads.size(), 9u);
  // Bottom-left corner: ten units of the sprite's bottom-left ten pixels (texture y runs down).
  EXPECT_EQ(g.quads[0].dst, (Rect{-100, -50, 10, 10}));
  EXPECT_EQ(g.quads[0].src, (Rect{0, 20, 10, 10}));
  // The centre stretches.
  EXPECT_EQ(g.quads[4].dst, (Rect{-90, -40, 180, 80}));
  EXPECT_EQ(g.quads[4].src, (Rect{10, 10, 10, 10}));

  // Smaller than its borders: they shrink together and nothing overlaps.
  const ImageGeometry small = BuildImageGeometry(ImageItem({0, 0, 10, 40}, sprite.get(), Image::Type::Sliced));
  // The two side borders want 20 units but the rect is 10 wide. Adding up the bottom row shows
  // whether they were reduced to fit: an overlap would come to more than 10.
  float width = 0;
  for (const auto& q : small.quads)
    if (q.dst.y == 0) width += q.dst.width;
  EXPECT_FLOAT_EQ(width, 10);
}

TEST(UIImageGeometry, FillsCutTheImageByMethodOriginAndAmount) {
  auto sprite = Sprite::Create(Texture::FromPixels(100, 100, std::vector<std::uint32_t>(10000)), "bar");
  DrawItem item = ImageItem({0, 0, 100, 100}, sprite.get(), Image::Type::Filled);
  item.image.fillAmount = 0.25f;

  item.image.fillMethod = Image::FillMethod::Horizontal;
  item.image.fillOrigin = 1;  // from the right
  ImageGeometry g = BuildImageGeometry(item);
  ASSERT_EQ(g.quads.size(), 1u);
  EXPECT_EQ(g.quads[0].dst, (Rect{75, 0, 25, 100}));
  // The source is cut in step with the target, so the fill reveals a part of the picture rather
  // than squeezing it.
  EXPECT_EQ(g.quads[0].src, (Rect{75, 0, 25, 100}));

  item.image.fillMethod = Image::FillMethod::Vertical;
  item.image.fillOrigin = 0;  // from the bottom: the texture's lower rows
  g = BuildImageGeometry(item);
  ASSERT_EQ(g.quads.size(), 1u);
  // Texture rows count from the top, so the bottom quarter starts at row 75.
  EXPECT_EQ(g.quads[0].src, (Rect{0, 75, 100, 25}));

  // A quarter of a clockwise radial fill from the bottom is the lower-left quarter.
  item.image.fillMethod = Image::FillMethod::Radial360;
  item.image.fillOrigin = 0;
  item.image.fillClockwise = true;
  g = BuildImageGeometry(item);
  EXPECT_TRUE(g.quads.empty());
  // Radial fills come out as triangles instead of quads. A quarter of 100 by 100 is 2500, and the
  // bounds below show which quarter it is.
  EXPECT_NEAR(TriangleArea(g.triangles), 2500, 1e-2);
  for (const auto& v : g.triangles) {
    EXPECT_LE(v.position.x, 50 + 1e-3);
    EXPECT_LE(v.position.y, 50 + 1e-3);
  }
  item.image.fillClockwise = false;  // the other way round: lower-right
  g = BuildImageGeometry(item);
  for (const auto& v : g.triangles) EXPECT_GE(v.position.x, 50 - 1e-3);

  struct Case {
    Image::FillMethod method;
    float amount;
    float area;
  };
  // For the square image the areas are the amount times 10000. For Radial90 at one half that means
  // a cut at 45 degrees, along the diagonal. An amount of 0 must leave no area.
  for (const Case& c : {Case{Image::FillMethod::Radial360, 0.75f, 7500}, Case{Image::FillMethod::Radial180, 0.5f, 5000},
                        Case{Image::FillMethod::Radial90, 0.5f, 5000}, Case{Image::FillMethod::Radial90, 0.0f, 0}}) {
    item.image.fillMethod = c.method;
    item.image.fillAmount = c.amount;
    item.image.fillOrigin = 2;
    EXPECT_NEAR(TriangleArea(BuildImageGeometry(item).triangles), c.area, 1e-1) << static_cast<int>(c.method);
  }
}

TEST(UIImageGeometry, PreserveAspectFitsTheSpriteInsideTheRect) {
  auto sprite = Sprite::Create(Texture::FromPixels(200, 100, std::vector<std::uint32_t>(20000)), "wide");
  DrawItem item = ImageItem({-100, -100, 200, 200}, sprite.get(), Image::Type::Simple);
  item.image.preserveAspect = true;
  const ImageGeometry g = BuildImageGeometry(item);
  ASSERT_EQ(g.quads.size(), 1u);
  // The sprite is twice as wide as high. The full width of 200 allows a height of 100, centred in
  // the 200 available, so it starts at -50.
  EXPECT_EQ(g.quads[0].dst, (Rect{-100, -50, 200, 100}));
  // The whole texture is still shown: the target shrinks and nothing is cropped.
  EXPECT_EQ(g.quads[0].src, (Rect{0, 0, 200, 100}));
}
