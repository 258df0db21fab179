// Stand-in until the tween library lands: delete this file when merging the real one.
// It lets the engine core link and be tested on its own meanwhile.
#include "platform/tween.h"

namespace engine {
struct TweenManager::Impl {};
namespace {
TweenManager* g_manager = nullptr;
}
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::Update(float, float) {}
void TweenManager::KillAll(bool) {}
TweenManager* TweenManager::Current() { return g_manager; }
void TweenManager::SetCurrent(TweenManager* m) { g_manager = m; }
}  // namespace engine
