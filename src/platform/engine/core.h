#pragma once
// The engine context: owns scenes, time, input state, the tween manager and the routine
// scheduler, and steps one frame at a time. Backends drive it; the static facades (Time,
// SceneManager, Input...) reach the current context.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/render.h"

namespace engine {

class TweenManager;

struct EngineConfig {
  Vector2 referenceSize{1242, 2208};
  std::string dataDir;      // empty: a fresh temporary folder is not made; callers decide
  std::string assetsDir;    // empty: $DOMINOES_ASSETS, else ./assets
  bool reachable = true;
  std::uint64_t seed = 0;   // 0: unseeded
};

class EngineCore {
 public:
  explicit EngineCore(const EngineConfig& config = {});
  ~EngineCore();
  EngineCore(const EngineCore&) = delete;
  EngineCore& operator=(const EngineCore&) = delete;

  // The live context; there is one at a time.
  static EngineCore* Current();

  // One frame: input, fixed steps, Update, tweens, routines, LateUpdate, end-of-frame
  // routines, deferred destruction, scene loads and unloads, drawing.
  void Step(float unscaledDelta);
  // Builds the draw list without drawing (screenshots, tests, benchmarks).
  void CollectDrawList(DrawList& out) const;

  // What the last frame went through: the objects its draw walk visited, and the places on
  // its lists of components still to start or with per-frame calls. Both follow what is
  // switched on, not all that the scenes hold.
  struct FrameStats {
    std::size_t objectsWalked = 0;
    std::size_t components = 0;
  };
  FrameStats lastFrameStats() const;

  void SetRenderer(RenderBackend* renderer);  // not owned; none draws nothing
  void SetAudio(AudioBackend* audio);         // not owned; none plays nothing
  RenderBackend* renderer() const;
  AudioBackend* audio() const;
  TweenManager& tweens();

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
