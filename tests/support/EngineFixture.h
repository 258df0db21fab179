#pragma once
// A headless engine for tests: steps frames with a fixed time step, injects pointer and key
// input, and records log lines, sounds played and scenes loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/tween.h"

namespace testing_support {

class EngineHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit EngineHarness(engine::EngineConfig config = {});
  ~EngineHarness();

  engine::EngineCore& core() { return *core_; }
  engine::headless::HeadlessRenderer& renderer() { return renderer_; }
  engine::headless::HeadlessAudio& audio() { return audio_; }

  void Frames(int n = 1, float dt = kFrame);
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void Seconds(float seconds, float dt = kFrame);
  // Steps until pred() holds or maxSeconds pass; returns whether it held.
  bool RunUntil(const std::function<bool()>& pred, float maxSeconds = 30, float dt = kFrame);

  // Pointer input in canvas units (origin at the centre, y up), one frame per event.
  void PointerDown(engine::Vector2 p);
  void PointerMove(engine::Vector2 p);
  void PointerUp(engine::Vector2 p);
  void Tap(engine::Vector2 p);
  void Drag(engine::Vector2 from, engine::Vector2 to, float seconds = 0.2f);
  void Key(engine::KeyCode k);  // down one frame, up the next
  // Reference coordinates with the origin at the top left (as scripts give them).
  static engine::Vector2 FromTopLeft(float x, float y);

  // Builds a scene with `builder` and loads it (alone or on top), completing the load.
  engine::Scene& LoadScene(const std::string& path, std::function<void(engine::Scene&)> builder,
                           engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

  const std::vector<std::string>& logs() const { return logs_; }
  bool Logged(const std::string& part) const;  // any line containing part
  int CountLogged(const std::string& part) const;
  std::vector<std::string> SoundsPlayed() const;
  const std::vector<std::string>& scenesLoaded() const { return scenesLoaded_; }
  const std::vector<std::string>& scenesUnloaded() const { return scenesUnloaded_; }

 private:
  engine::headless::HeadlessRenderer renderer_;
  engine::headless::HeadlessAudio audio_;
  std::unique_ptr<engine::EngineCore> core_;
  std::vector<std::string> logs_;
  std::vector<std::string> scenesLoaded_;
  std::vector<std::string> scenesUnloaded_;
  int sink_ = 0;
};

// gtest fixture around the harness.
class EngineTest : public ::testing::Test, public EngineHarness {};

}  // namespace testing_support
