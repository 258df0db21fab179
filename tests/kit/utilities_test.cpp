/*
 * Checks small helpers against numbers worked out by hand: screen size and density, outgoing
 * links, version strings, rectangle layout, pixel scaling and text formatting. The layout tests
 * build a scene and compare the resulting offsets or corners, while the picture test works on bare
 * pixel arrays. Screen resolution, opened links and the log are shared engine state, so a test
 * sets or counts them itself before it judges the result.
 */
#include <gtest/gtest.h>

#include "kit/EventSystemClickFix.h"
#include "kit/FPSDisplay.h"
#include "kit/RectTransformEx.h"
#include "kit/SerializableVector.h"
#include "kit/SystemUtils.h"
#include "kit/TextureUtils.h"
#include "kit/TransformUtils.h"
#include "kit/VersionInfo.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using ZelboHelpers::SystemUtils;

class UtilitiesTest : public testing_support::EngineTest {};

TEST_F(UtilitiesTest, ScreenClassAndDensity) {
  // The diagonal in pixels over the density: sqrt(1080² + 1920²) is about 2203, and 2203 / 420
  // gives 5.24. The second screen has a diagonal of exactly 2560, and 2560 / 264 gives 9.70.
  EXPECT_NEAR(SystemUtils::InchesOf(1080, 1920, 420), 5.24f, 0.01f);
  EXPECT_NEAR(SystemUtils::InchesOf(1536, 2048, 264), 9.70f, 0.01f);
  // 160 dpi is the baseline, so 5 * 320 / 160 = 10. A density of 0 means no scaling, and the 5
  // comes back unchanged.
  EXPECT_EQ(SystemUtils::PixelFromDpAt(5, 320), 10);
  EXPECT_EQ(SystemUtils::PixelFromDpAt(5, 0), 5);
  Screen::SetResolution(1080, 1920, 420);
  EXPECT_TRUE(SystemUtils::IsPhone());
  Screen::SetResolution(1536, 2048, 264);
  EXPECT_TRUE(SystemUtils::IsTablet());
  EXPECT_FLOAT_EQ(SystemUtils::ScreenScale(), 264.f / 160.f);
}

TEST_F(UtilitiesTest, LinksGoThroughTheUrlOpener) {
  SystemUtils::MailTo("help@example.com", "Hello World", "a+b & c");
  SystemUtils::OpenGooglePlayPage("com.example.game");
  SystemUtils::OpenAppStorePage("123");
  SystemUtils::OpenGameStorePage();
  const std::vector<std::string>& opened = Application::openedURLs();
  // Stops here if a link is missing, since n - 4 is unsigned and would wrap round. Counting from
  // the end ignores links opened earlier.
  ASSERT_GE(opened.size(), 4u);
  const auto n = opened.size();
  // A raw & would end the body field and a raw + could be read as a space, so both are escaped.
  EXPECT_EQ(opened[n - 4], "mailto:help@example.com?subject=Hello%20World&body=a%2Bb%20%26%20c");
  EXPECT_EQ(opened[n - 3], "market://details?id=com.example.game");
  EXPECT_EQ(opened[n - 2].rfind("itms-apps://", 0), 0u);
  EXPECT_NE(opened[n - 2].find("/app/id123"), std::string::npos);
  EXPECT_EQ(opened[n - 1], "market://details?id=" + SystemUtils::GameLinks().googlePlayPackage);
  EXPECT_FALSE(SystemUtils::GameLinks().googlePlayPackage.empty());
}

TEST_F(UtilitiesTest, VersionComesFromTheBuild) {
  ZelboKit::VersionInfo::Reset();
  ZelboKit::VersionInfo* v = ZelboKit::VersionInfo::Instance();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->FullVersionName(), Application::version());
  ZelboKit::VersionInfo sample;
  sample.majorNumber = 1, sample.minorNumber = 4, sample.buildNumber = 27, sample.fromCloudBuild = true;
  EXPECT_EQ(sample.ShortVersionName(), "1.4");
  EXPECT_EQ(sample.FullVersionName(), "1.4.27");
  // Minor and build take two digits each: 1 * 10000 + 4 * 100 + 27.
  EXPECT_EQ(sample.FullVersionCode(), 10427);
  EXPECT_EQ(sample.BuildName(), "cb27");
}

TEST_F(UtilitiesTest, StretchWithMarginsClampsToTheLeastWidth) {
  Scene& scene = LoadScene("Rect", [](Scene& s) {
    GameObject& parent = s.CreateObject("Parent");
    parent.transform().sizeDelta = {300, 300};
    GameObject& child = s.CreateObject("Child", &parent.transform());
    auto& ex = child.AddComponent<ZelboKit::RectTransformEx>();
    ex.controlWidth = true;
    ex.left = ex.right = 20;
    ex.minWidth = 400;
  });
  Frames(1);
  auto* ex = scene.FindObjectOfType<ZelboKit::RectTransformEx>();
  ASSERT_NE(ex, nullptr);
  RectTransform& child = ex->transform();
  // The margins leave 300 - 40 = 260, less than the minimum of 400, so the extra 100 over the
  // parent's 300 spills out evenly, 50 on each side.
  EXPECT_FLOAT_EQ(child.offsetMin().x, -50);
  EXPECT_FLOAT_EQ(child.offsetMax().x, 50);
  EXPECT_FLOAT_EQ(child.rect().width, 400);
  // The minimum goes first, as 400 would contradict a maximum of 200. No frame runs after the
  // setters, so they must lay out at once.
  ex->SetMinWidth(0);
  ex->SetMaxWidth(200);  // 260 available: 200 wide, centred
  EXPECT_FLOAT_EQ(child.rect().width, 200);
  EXPECT_FLOAT_EQ(child.offsetMin().x, 50);
}

TEST_F(UtilitiesTest, PivotMovesWithoutMovingTheRectangle) {
  RectTransform* made = nullptr;
  LoadScene("Pivot", [&](Scene& s) {
    made = &s.CreateObject("Box").transform();
    made->sizeDelta = {200, 100};
    made->anchoredPosition = {30, -40};
  });
  RectTransform& box = *made;
  Vector2 before[4], after[4];
  box.GetWorldCorners(before);
  // Changing the pivot alone would slide the box, so its position has to make up for the shift.
  ZelboHelpers::TransformUtils::SetPivot(box, {0, 1});
  box.GetWorldCorners(after);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(before[i], after[i]) << i;
}

TEST_F(UtilitiesTest, PicturesScaleAndFillByTheirCentre) {
  using ZelboHelpers::TextureUtils;
  // Packed with red in the top byte and alpha in the lowest.
  constexpr std::uint32_t R = 0xFF0000FF, G = 0x00FF00FF, B = 0x0000FFFF;
  auto source = [&] { return Texture::FromPixels(4, 2, {R, G, G, B, R, G, G, B}); };
  auto scaled = Texture::FromPixels(2, 1, {R, B});
  TextureUtils::Scale(scaled, {4, 1});
  EXPECT_EQ(scaled->width, 4);
  // Each source pixel is doubled, with no blending between red and blue.
  EXPECT_EQ(scaled->pixels, (std::vector<std::uint32_t>{R, R, B, B}));
  auto filled = source();
  auto out = Texture::FromPixels(1, 1, {0});
  // Filling 2x2 from 4x2 needs a scale of max(2/4, 2/2) = 1, so one column is cut from each side.
  // The 1x1 output has to grow to hold the four pixels.
  TextureUtils::ScaleToFill(filled, {2, 2}, out);
  EXPECT_EQ(out->pixels, (std::vector<std::uint32_t>{G, G, G, G}));  // the wide picture's middle
  EXPECT_EQ(filled->width, 4);  // the source stays as it was
  // A picture still on disk is not drawn here.
  TextureUtils::BeginDrawing(2, 2, Color::white());
  TextureUtils::Draw({0, 0, 2, 2}, *Texture::FromFile("/nowhere.png", 2, 2), {0, 0, 1, 1});
  auto saved = Texture::FromPixels(1, 1, {0});
  TextureUtils::SaveDrawing(*saved);
  TextureUtils::EndDrawing();
  // The failed draw leaves the white canvas untouched.
  EXPECT_EQ(saved->pixels, (std::vector<std::uint32_t>(4, 0xFFFFFFFF)));
  EXPECT_TRUE(Logged("not in memory"));
}

TEST_F(UtilitiesTest, SmallValueTypes) {
  EXPECT_EQ(ZelboHelpers::SerializableVector2(1.5f, -2).ToString(), "[1.5, -2]");
  EXPECT_EQ(ZelboHelpers::SerializableVector3(Vector3{1, 2, 3}).ToString(), "[1, 2, 3]");
  EXPECT_EQ(ZelboHelpers::FPSDisplay::Format(0.02f), "20.0 ms (50 fps)");
}

}  // namespace
