// Script files: what parses, what stops a run (naming the line), and how a parsed script
// drives the engine frame by frame.

#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "kit/NavigationManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using app::ParseScript;
using app::ScriptCommand;
using Kind = app::ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  const auto s = ParseScript(
      "# a run of the showcase\r\n"
      "\n"
      "  wait 1.5   # settle\n"
      "frames 3\n"
      "tap 621 1704\n"
      "drag 100 200 300 400 0.25\n"
      "key escape\n"
      "shot menu-1\n"
      "timescale 4\n"
      "quit\n"
      "type Layla  Omar\n"
      "open  04 Additive Menus/05 Game/SpinTheWheel/SpinTheWheel  # the wheel\n");
  ASSERT_TRUE(s.ok()) << s.error->Message("s.txt");
  ASSERT_EQ(s.commands.size(), 10u);
  const ScriptCommand* c = s.commands.data();
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].frames, 3);
  EXPECT_EQ(c[2].from, Vector2(621, 1704));
  EXPECT_EQ(c[3].from, Vector2(100, 200));
  EXPECT_EQ(c[3].to, Vector2(300, 400));
  EXPECT_FLOAT_EQ(c[3].seconds, 0.25f);
  EXPECT_EQ(c[4].key, KeyCode::Escape);
  EXPECT_EQ(c[5].name, "menu-1");
  EXPECT_FLOAT_EQ(c[6].scale, 4);
  EXPECT_EQ(c[8].kind, Kind::Type);
  EXPECT_EQ(c[8].name, "Layla Omar");
  EXPECT_EQ(c[7].kind, Kind::Quit);
  EXPECT_EQ(c[7].line, 10);
  EXPECT_EQ(c[9].kind, Kind::Open);
  EXPECT_EQ(c[9].name, "04 Additive Menus/05 Game/SpinTheWheel/SpinTheWheel");
}

TEST(ScriptParse, ABadLineStopsTheWholeScriptNamingItsNumberAndText) {
  const char* bad[] = {
      "jump 3",            // unknown command
      "wait",              // missing argument
      "wait -1",           // negative time
      "wait soon",         // not a number
      "frames 2.5",        // not whole
      "tap 10",            // too few
      "tap 10 20 30",      // too many
      "tap 10 20px",       // trailing junk
      "drag 1 2 3 4",      // no duration
      "key Hyper",         // unknown key
      "type",              // nothing to type
      "open",              // no scene
      "shot ../escape",    // leaves the folder
      "shot",              // no name
      "timescale 0",       // stops the clock
      "quit now",          // takes nothing
      "press 10",          // too few
      "move 1 2",          // no duration
      "release 1 2",       // takes nothing
      "wait 1e38",         // never ends
      "wait 86401",        // more than a day
      "frames 1e7",        // more than a day of frames
      "timescale 1e-38",   // a clock that never moves
      "drag 0 0 9 9 1e9",  // a drag that never ends
      "tap 1e20 5",        // nowhere near the screen
      "wait 0x10",         // hex is no number here
      "frames inf",        // nor are these
      "wait nan",
  };
  for (const char* line : bad) {
    const std::string text = std::string("frames 1\n# fine so far\n") + line + "\nquit\n";
    const auto s = ParseScript(text);
    ASSERT_FALSE(s.ok()) << line;
    EXPECT_EQ(s.error->line, 3) << line;
    EXPECT_EQ(s.error->text, line);
    EXPECT_TRUE(s.commands.empty()) << "nothing may run from a bad script: " << line;
    const std::string msg = s.error->Message("run.txt");
    EXPECT_NE(msg.find("run.txt:3:"), std::string::npos) << msg;
    EXPECT_NE(msg.find(line), std::string::npos) << msg;
  }
}

// What editors and other systems put in text files is no error, and never a crash.
TEST(ScriptParse, EveryKindOfBlankIsAlikeAndAByteOrderMarkIsSkipped) {
  const auto s = ParseScript(
      "\xEF\xBB\xBFwait 1\n"
      "\f\n"
      "\v\n"
      " \t\f\v\r\n"
      "tap\f10\v20\n"
      "frames 2\f\r\n");
  ASSERT_TRUE(s.ok()) << s.error->Message("s.txt");
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].kind, Kind::Wait);
  EXPECT_EQ(s.commands[1].from, Vector2(10, 20));
  EXPECT_EQ(s.commands[2].frames, 2);
  EXPECT_EQ(s.commands[2].line, 6);
}

TEST(ScriptParse, AScriptOverTheSizeLimitIsRefusedWhole) {
  std::string big;
  while (big.size() <= app::kMaxScriptBytes) big += "frames 1\n";
  const auto s = ParseScript(big);
  ASSERT_FALSE(s.ok());
  EXPECT_TRUE(s.commands.empty());
  EXPECT_NE(s.error->Message("big.txt").find("larger than"), std::string::npos);
}

TEST(ScriptParse, CoordinatesFromTheTopLeftBecomeCanvasUnits) {
  const Vector2 ref{1242, 2208};
  EXPECT_EQ(app::ScriptToCanvas({0, 0}, ref), Vector2(-621, 1104));
  EXPECT_EQ(app::ScriptToCanvas({621, 1104}, ref), Vector2(0, 0));
  EXPECT_EQ(app::ScriptToCanvas({1242, 2208}, ref), Vector2(621, -1104));
}

namespace {

class FakeHost : public app::ScriptHost {
 public:
  bool SaveShot(const std::string& name) override {
    shots.push_back(name);
    return writable;
  }
  void SetClockScale(float s) override { scale = s; }
  bool HasFrame() const override { return frames > 0; }
  std::vector<std::string> shots;
  bool writable = true;
  float scale = 1;
  int frames = 0;
};

class ScriptRunTest : public testing_support::EngineTest {
 protected:
  // Drives the engine the way the program's loop does; returns the frames stepped.
  int Run(const std::string& text) {
    auto parsed = ParseScript(text);
    EXPECT_TRUE(parsed.ok());
    runner_ = std::make_unique<app::ScriptRunner>(std::move(parsed.commands), host, Screen::referenceSize());
    int stepped = 0;
    while (runner_->BeforeFrame() && stepped < 100000) {
      Frames(1, kFrame * host.scale);
      ++host.frames;
      ++stepped;
      runner_->AfterFrame(kFrame * host.scale);
    }
    return stepped;
  }
  FakeHost host;
  std::unique_ptr<app::ScriptRunner> runner_;
};

}  // namespace

TEST_F(ScriptRunTest, WaitsCountGameClockTimeAtTheScriptsSpeed) {
  EXPECT_EQ(Run("wait 1\n"), 60);
  EXPECT_EQ(Run("timescale 2\nwait 1\n"), 30);
  EXPECT_EQ(Run("frames 5\nwait 0\n"), 5);
}

TEST_F(ScriptRunTest, TapClicksAButtonWhereTheScriptSaysAndQuitEndsTheRun) {
  int clicks = 0;
  LoadScene("Script/Button", [&](Scene& s) {
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.transform().StretchToParent();
    GameObject& b = s.CreateObject("Button", &canvas.transform());
    b.transform().anchoredPosition = {0, -600};  // top-left coordinates (621, 1704)
    b.transform().sizeDelta = {400, 140};
    b.AddComponent<Image>();
    b.AddComponent<Button>().onClick += [&] { ++clicks; };
  });
  Run("tap 100 100\ntap 621 1704\nquit\ntap 621 1704\n");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(runner_->done());
  EXPECT_FALSE(runner_->failed());
}

TEST_F(ScriptRunTest, AShotWaitsForAFrameAndAFailedShotFailsTheRun) {
  host.writable = false;
  const int stepped = Run("shot first\nshot second\n");
  EXPECT_EQ(stepped, 1);
  EXPECT_EQ(host.shots, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(runner_->failed());
}

// Opened as the game opens an overlay: one level above what is showing, in the history, so
// the scene's own close goes back. A path the game does not know opens nothing and fails.
TEST_F(ScriptRunTest, OpenPushesAnOverlayOverTheScreenAndAnUnknownPathFailsTheRun) {
  SceneRegistry::Register("Script/Menu", [](Scene& s) { s.CreateObject("Menu"); });
  SceneRegistry::Register("Script/An overlay", [](Scene& s) { s.CreateObject("Overlay"); });
  ZelboHelpers::NavigationManager::ResetProcessState();
  ZelboHelpers::NavigationManager::PushScene("Script/Menu");
  Run("frames 2\nopen Script/An overlay\nframes 2\n");
  EXPECT_FALSE(runner_->failed());
  EXPECT_TRUE(SceneManager::IsLoaded("Script/Menu"));
  EXPECT_TRUE(SceneManager::IsLoaded("Script/An overlay"));
  ASSERT_NE(ZelboHelpers::NavigationManager::LastScene(), nullptr);
  EXPECT_EQ(ZelboHelpers::NavigationManager::LastScene()->name, "Script/An overlay");
  EXPECT_EQ(ZelboHelpers::NavigationManager::LastScene()->level, 1);

  Run("open Script/Nowhere\nframes 1\n");
  EXPECT_TRUE(runner_->failed());
  EXPECT_TRUE(Logged("open: there is no scene \"Script/Nowhere\""));
  EXPECT_EQ(ZelboHelpers::NavigationManager::LastScene()->name, "Script/An overlay");
  ZelboHelpers::NavigationManager::ResetProcessState();
}

TEST_F(ScriptRunTest, DragMovesThePointerOverItsDurationAndReleasesAtTheEnd) {
  // Down, then moves for 0.5 s, then up.
  const int stepped = Run("drag 0 0 1242 2208 0.5\n");
  EXPECT_EQ(stepped, 1 + 30 + 1);
  EXPECT_EQ(Input::mousePosition(), Vector2(621, -1104));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(ScriptRunTest, PressMoveAndReleaseHoldThePointerDownAcrossOtherCommands) {
  const int stepped = Run("press 0 0\nmove 1242 2208 0.5\nshot held\nwait 0.1\n");
  EXPECT_EQ(host.shots, (std::vector<std::string>{"held"}));
  EXPECT_EQ(Input::mousePosition(), Vector2(621, -1104));
  EXPECT_TRUE(Input::GetMouseButton(0)) << "still held after " << stepped << " frames";
  Run("release\n");
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(621, -1104));
}

// A place written B<n> follows the bottom edge: on a window taller than 9:16 the canvas shows
// more below the reference area, and the piece held to that edge sits that much lower.
TEST_F(ScriptRunTest, APlaceOnTheBottomEdgeMovesDownWithATallWindow) {
  struct Case {
    int width, height;
    float y;  // canvas y of "B2108"
  };
  // 540x1170 shows 2691 reference units of height: 241.5 more below the reference's bottom.
  const Case cases[] = {{540, 960, -1004}, {540, 1170, -1245.5f}, {768, 1024, -1004}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetResolution(c.width, c.height, 0);
    Run("press 621 B2108\n");
    EXPECT_NEAR(Input::mousePosition().y, c.y, 0.5f);
    Run("move 100 2108 0\nrelease\n");
    EXPECT_NEAR(Input::mousePosition().y, -1004, 0.5f);  // a plain y stays where it was
  }
  EXPECT_FALSE(ParseScript("tap 621 B\n").ok());
  EXPECT_FALSE(ParseScript("tap B621 100\n").ok());
}
