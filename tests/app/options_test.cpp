// The command line of `dominoes`, and where a window point lands on the canvas.

#include <gtest/gtest.h>

#include "app/Options.h"
#include "platform/sdl/Drawer.h"

using app::OptionEnvironment;
using app::ParseOptions;

namespace {
// The fixed environment, with no XDG folder and a made-up home, keeps the results independent of
// the machine running the tests.
app::ParsedOptions Parse(std::vector<std::string> args, OptionEnvironment env = {"", "/home/ana"}) {
  return ParseOptions(args, env);
}
}  // namespace

// An absolute XDG folder comes first, then .local/share under the home folder. With neither, the
// data folder is a relative path, ".dominoes".
TEST(Options, DefaultsFollowTheXdgDataFolder) {
  struct Case {
    OptionEnvironment env;
    std::string dataDir;
  } cases[] = {
      {{"/xdg", "/home/ana"}, "/xdg/dominoes"},
      {{"relative/xdg", "/home/ana"}, "/home/ana/.local/share/dominoes"},  // XDG says: ignore it
      {{"", "/home/ana"}, "/home/ana/.local/share/dominoes"},
      {{"", ""}, ".dominoes"},
  };
  for (const Case& c : cases) {
    const auto p = ParseOptions({}, c.env);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.options.dataDir, c.dataDir);
  }
  const auto p = Parse({});
  EXPECT_FALSE(p.options.headless);
  EXPECT_FLOAT_EQ(p.options.timeScale, 1);
  EXPECT_NEAR(p.options.windowScale, 1.f / 3.f, 1e-6);
}

TEST(Options, ReadsEveryFlagInBothSpellings) {
  const auto p = Parse({"--data-dir", "/tmp/d", "--headless", "--script=run.txt", "--screenshots", "shots",
                        "--time-scale", "2.5", "--offline", "--country=sa", "--window-scale", "0.5", "--debug-keys",
                        "--seed", "7"});
  ASSERT_TRUE(p.ok()) << p.error;
  const app::Options& o = p.options;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scriptPath, "run.txt");
  EXPECT_EQ(o.screenshotsDir, "shots");
  EXPECT_FLOAT_EQ(o.timeScale, 2.5f);
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.country, "SA");
  EXPECT_FLOAT_EQ(o.windowScale, 0.5f);
  EXPECT_TRUE(o.debugKeys);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(Parse({}).options.seed, 0u);  // unseeded unless asked
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_TRUE(Parse({"--dump-prefs"}).options.dumpPrefs);
  EXPECT_TRUE(Parse({"--verbose"}).options.verbose);
  EXPECT_TRUE(Parse({"--mute"}).options.mute);
  EXPECT_FALSE(Parse({}).options.mute);
  EXPECT_EQ(Parse({"--audio-log", "cues.txt"}).options.audioLog, "cues.txt");
  EXPECT_EQ(Parse({"--frame-log", "frames.txt"}).options.frameLog, "frames.txt");
  EXPECT_EQ(Parse({"--scene", "00 Showcase/Showcase"}).options.scene, "00 Showcase/Showcase");
  EXPECT_EQ(Parse({}).options.renderer, "auto");
  EXPECT_EQ(Parse({"--renderer", "software"}).options.renderer, "software");
  EXPECT_EQ(Parse({"--renderer=opengl"}).options.renderer, "opengl");
}

TEST(Options, WindowSizeGivesTheWindowItsShape) {
  struct Case {
    const char* text;
    int width, height;
  };
  // The separator may be a small or a capital x. 8192x100 is the widest and the lowest size in
  // this table; a width of 50 and a height of 99999 are refused in the next test.
  const Case cases[] = {{"414x736", 414, 736}, {"414x896", 414, 896}, {"600X800", 600, 800}, {"8192x100", 8192, 100}};
  for (const Case& c : cases) {
    const auto p = Parse({"--window-size", c.text});
    ASSERT_TRUE(p.ok()) << c.text << ": " << p.error;
    EXPECT_EQ(p.options.windowWidth, c.width) << c.text;
    EXPECT_EQ(p.options.windowHeight, c.height) << c.text;
  }
  const auto none = Parse({"--window-scale", "0.5"});
  EXPECT_EQ(none.options.windowWidth, 0);  // the scale decides
  EXPECT_FLOAT_EQ(none.options.windowScale, 0.5f);
}

TEST(Options, BadLinesAreRefusedWithTheFlagNamed) {
  // Each entry is a whole command line. Besides unknown flags and bad values, the list has a
  // switch given a value ("--headless=yes") and a flag followed by another flag, which must not be
  // swallowed as a folder name.
  const std::vector<std::vector<std::string>> bad = {
      {"--fullscreen"},           {"--script"},         {"--time-scale", "fast"}, {"--time-scale", "0"},
      {"--window-scale", "10"},   {"--country", "SAU"}, {"--country", "1A"},      {"--headless=yes"},
      {"--data-dir", ""},         {"--seed", "0"},      {"--seed", "-3"},         {"--seed", "1e9"},
      {"--data-dir", "--headless"},
      {"--renderer", "vulkan"},   {"--renderer"},
      {"--window-size", "414"},   {"--window-size", "414x"}, {"--window-size", "x896"},
      {"--window-size", "-414x896"}, {"--window-size", "50x896"}, {"--window-size", "414x99999"},
      {"--window-size", "4.5x8"},
  };
  for (const auto& args : bad) {
    const auto p = Parse(args);
    EXPECT_FALSE(p.ok()) << args[0];
    // The error has to name the flag without its value: "--headless=yes" is cut to "--headless".
    // Where there is no '=', find gives npos and substr keeps the whole argument.
    EXPECT_NE(p.error.find(args[0].substr(0, args[0].find('='))), std::string::npos) << p.error;
  }
  // This is 2 to the power 64, one more than an unsigned 64-bit seed can hold; the line after it
  // checks that the largest value still passes.
  EXPECT_NE(Parse({"--seed", "18446744073709551616"}).error.find("too large"), std::string::npos);
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
  EXPECT_EQ(Parse({"--seed", "1", "--seed", "2"}).options.seed, 2u) << "the last one counts";
}

TEST(Options, HelpListsEveryFlag) {
  const std::string help = app::HelpText();
  // The list is kept by hand, so a new flag is checked here only once it is added.
  for (const char* flag : {"--data-dir", "--headless", "--script", "--screenshots", "--time-scale", "--offline",
                           "--country", "--window-scale", "--renderer", "--seed", "--debug-keys", "--scene",
                           "--dump-prefs", "--verbose", "--help"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

TEST(Letterbox, WindowPointsMapToCanvasThroughTheBars) {
  using engine::sdl::CanvasMapping;
  // Canvas points are measured from the centre with y pointing up, so this area runs from -621 to
  // 621 across and from -1104 to 1104 in height. Window points start at the top left with y
  // pointing down.
  const engine::Vector2 ref{1242, 2208};
  // Landscape: bars left and right; the reference area is 720 high.
  const CanvasMapping wide = CanvasMapping::Letterbox(ref, 1280, 720);
  // The height is the tight side: the scale is 720 / 2208, about 0.326, which makes the area 405
  // pixels wide and leaves (1280 - 405) / 2 = 437.5 pixels for each side bar.
  EXPECT_FLOAT_EQ(wide.offsetY, 0);
  EXPECT_NEAR(wide.offsetX, (1280 - 1242 * 720.0 / 2208) / 2, 1e-3);
  EXPECT_NEAR(wide.ToCanvas(640, 360).x, 0, 1e-3);
  // The window's top edge is the canvas's upper edge, so y is positive here; this would fail if
  // the flip of the y axis were lost.
  EXPECT_NEAR(wide.ToCanvas(640, 0).y, 1104, 1e-3);
  EXPECT_NEAR(wide.ToCanvas(wide.offsetX, 720).x, -621, 1e-2);
  // And back: the pixel transform is the inverse.
  const engine::Vector2 p = wide.ToPixels().MultiplyPoint({300, -500});
  // The canvas point (300, -500) lands near pixel (737.8, 523.0), right of and below the window's
  // centre at (640, 360), and has to return to where it began.
  const engine::Vector2 back = wide.ToCanvas(p.x, p.y);
  EXPECT_NEAR(back.x, 300, 1e-2);
  EXPECT_NEAR(back.y, -500, 1e-2);
  // Tall: bars top and bottom.
  const CanvasMapping tall = CanvasMapping::Letterbox(ref, 414, 1000);
  // Now the width is the tight side: the scale is 414 / 1242, one third, so the area is 736 pixels
  // high and the bars take (1000 - 736) / 2 = 132 pixels each.
  EXPECT_FLOAT_EQ(tall.offsetX, 0);
  EXPECT_NEAR(tall.ToCanvas(207, 500).y, 0, 1e-3);
}

TEST(Letterbox, ATallWindowIsDrawnToItsTopAndBottomAndAWideOneKeepsItsSideMargins) {
  using engine::sdl::CanvasMapping;
  const engine::Vector2 ref{1242, 2208};
  SDL_Rect bars[4];
  // 540 x 1170 fits the reference by its width: the canvas goes on above and below it.
  const CanvasMapping tall = CanvasMapping::Letterbox(ref, 540, 1170);
  const SDL_Rect drawn = tall.Area();
  EXPECT_EQ(drawn.y, 0);
  EXPECT_EQ(drawn.h, 1170);
  EXPECT_EQ(drawn.w, 540);
  EXPECT_EQ(tall.Margins(540, 1170, bars), 0) << "no bands";
  EXPECT_GT(tall.ReferenceArea().y, 100);
  // A point at the window's top edge is past the reference area, in the same units.
  EXPECT_NEAR(tall.ToCanvas(270, 0).y, 1104 + (1170 / (540 / 1242.f) - 2208) / 2, 0.05f);
  // 768 x 1024 fits it by its height: the sides stay margins for the screen's surround.
  const CanvasMapping wide = CanvasMapping::Letterbox(ref, 768, 1024);
  EXPECT_EQ(wide.Area().h, 1024);
  EXPECT_EQ(wide.Margins(768, 1024, bars), 2);
  EXPECT_EQ(bars[0].x, 0);
  EXPECT_EQ(bars[0].w, wide.Area().x);
}
