/*
 * Drives a complete engine from a test, one frame at a time, with a renderer and audio output
 * owned by the harness. Input helpers inject an event and then step a frame so that the game sees
 * it, and time helpers step until a clock or condition is met. Log lines and scene changes are
 * recorded on the way for later checks.
 */
#include "support/EngineFixture.h"

#include <algorithm>

#include "kit/ProcessState.h"

namespace testing_support {

using namespace engine;

EngineHarness::EngineHarness(EngineConfig config) {
  // Every case starts as a fresh run, whatever the one before left behind.
  ZelboHelpers::ResetProcessState();
  Debug::SetEcho(false);
  sink_ = Debug::AddSink([this](LogLevel, const std::string& line) { logs_.push_back(line); }, true);
  // A seed of 0 counts as unset and gets a fixed value, so random choices repeat from run to run.
  if (config.seed == 0) config.seed = 12345;
  core_ = std::make_unique<EngineCore>(config);
  core_->SetRenderer(&renderer_);
  core_->SetAudio(&audio_);
  SceneManager::sceneLoaded().Subscribe([this](Scene& s, LoadSceneMode) { scenesLoaded_.push_back(s.path()); });
  SceneManager::sceneUnloaded().Subscribe([this](Scene& s) { scenesUnloaded_.push_back(s.path()); });
}

EngineHarness::~EngineHarness() {
  // The engine goes first, while the sink is still attached, so lines logged during its teardown
  // are still recorded.
  core_.reset();
  ZelboHelpers::ResetProcessState();
  Debug::RemoveSink(sink_);
  Debug::SetEcho(true);
}

void EngineHarness::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) core_->Step(dt);
}

void EngineHarness::Seconds(float seconds, float dt) {
  // The small slack keeps rounding in the summed frame times from causing one extra frame.
  const double end = Time::unscaledTime() + seconds - 1e-6;
  while (Time::unscaledTime() < end) core_->Step(dt);
}

bool EngineHarness::RunUntil(const std::function<bool()>& pred, float maxSeconds, float dt) {
  const double end = Time::unscaledTime() + maxSeconds;
  // The condition is tested before the deadline, so one that already holds costs no frame and the
  // last step still gets its check.
  while (!pred()) {
    if (Time::unscaledTime() >= end) return false;
    core_->Step(dt);
  }
  return true;
}

void EngineHarness::PointerDown(Vector2 p) { Input::InjectPointerDown(p); Frames(1); }
void EngineHarness::PointerMove(Vector2 p) { Input::InjectPointerMove(p); Frames(1); }
void EngineHarness::PointerUp(Vector2 p) { Input::InjectPointerUp(p); Frames(1); }

void EngineHarness::Tap(Vector2 p) {
  PointerDown(p);
  PointerUp(p);
}

void EngineHarness::Drag(Vector2 from, Vector2 to, float seconds) {
  PointerDown(from);
  // At least two moves, however short the drag; the last lands exactly on the end point.
  const int steps = std::max(2, static_cast<int>(seconds / kFrame));
  for (int i = 1; i <= steps; ++i) PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
  PointerUp(to);
}

void EngineHarness::Key(KeyCode k) {
  Input::InjectKey(k, true);
  Frames(1);
  Input::InjectKey(k, false);
  Frames(1);
}

Vector2 EngineHarness::FromTopLeft(float x, float y) {
  // The target space has its origin in the centre with y upwards: on a 1000 by 600 reference, (0,
  // 0) becomes (-500, 300).
  const Vector2 ref = Screen::referenceSize();
  return {x - ref.x / 2, ref.y / 2 - y};
}

Scene& EngineHarness::LoadScene(const std::string& path, std::function<void(Scene&)> builder, LoadSceneMode mode) {
  SceneRegistry::Register(path, std::move(builder));
  AsyncOperation op = SceneManager::LoadScene(path, mode);
  Frames(1);
  EXPECT_TRUE(op.IsDone()) << path;
  Scene* s = SceneManager::GetSceneByPath(path);
  EXPECT_NE(s, nullptr) << path;
  return *s;
}

bool EngineHarness::Logged(const std::string& part) const { return CountLogged(part) > 0; }

int EngineHarness::CountLogged(const std::string& part) const {
  return static_cast<int>(std::count_if(logs_.begin(), logs_.end(),
                                        [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

std::vector<std::string> EngineHarness::SoundsPlayed() const {
  std::vector<std::string> out;
  for (const auto& p : audio_.played()) out.push_back(p.clip);
  return out;
}

}  // namespace testing_support
