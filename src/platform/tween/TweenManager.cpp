// The manager owns every top-level tween and advances them once per frame.

#include <algorithm>

#include "platform/tween/TweenCore.h"

namespace engine {

using detail::TweenCore;

struct TweenManager::Impl {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  bool updating = false;
  unsigned compactedAt = 0;  // detail::g_topLevelChanges when last compacted

  bool TopLevel(const TweenCore& t) const { return t.active && !t.nested; }

  // Killed and nested tweens leave the top level. Only safe while no playhead moves.
  void Compact() {
    if (detail::g_busy > 0 || compactedAt == detail::g_topLevelChanges) return;
    compactedAt = detail::g_topLevelChanges;
    auto dead = std::remove_if(tweens.begin(), tweens.end(), [](const std::shared_ptr<TweenCore>& t) {
      if (t->active && !t->nested) return false;
      if (!t->active) detail::ReleaseCore(*t);
      return true;
    });
    tweens.erase(dead, tweens.end());
  }

  template <class Pred>
  int KillWhere(Pred pred, bool complete) {
    int count = 0;
    // Callbacks may add tweens meanwhile; those are not part of this kill.
    const size_t n = tweens.size();
    for (size_t i = 0; i < n; ++i) {
      TweenCore& t = *tweens[i];
      if (!TopLevel(t) || !pred(t)) continue;
      ++count;
      // A tween whose target is gone dies quietly, whatever the caller asked.
      if (t.TargetDead()) {
        detail::KillCore(t, true);
        continue;
      }
      if (complete) detail::CompleteCore(t);
      detail::KillCore(t, false);
    }
    if (!updating) Compact();
    return count;
  }
};

namespace {
TweenManager* g_current = nullptr;
}

TweenManager::TweenManager() : impl_(std::make_unique<Impl>()) {}

TweenManager::~TweenManager() {
  // Handles may outlive the manager; they must read as killed. Nothing is called back here:
  // the objects the callbacks touch are going away too.
  for (auto& t : impl_->tweens) {
    detail::KillCore(*t, true);
    detail::ReleaseCore(*t);
  }
  if (g_current == this) g_current = nullptr;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  if (impl_->updating) return;
  impl_->updating = true;
  // Tweens added by callbacks during this pass start with the next frame. The vector may
  // grow meanwhile, but it never drops an entry, so each core outlives its own step.
  const size_t n = impl_->tweens.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore& t = *impl_->tweens[i];
    if (!impl_->TopLevel(t)) continue;
    // Paused and finished tweens die with their targets too.
    if (t.TargetDead()) {
      detail::KillCore(t, true);
      continue;
    }
    // A tween whose own Complete() or Goto() is under way (and called back into this
    // update) is not stepped on top of it.
    if (t.paused || t.complete || t.moving) continue;
    detail::Advance(t, t.unscaled ? unscaledDelta : scaledDelta);
  }
  impl_->updating = false;
  impl_->Compact();
}

void TweenManager::Add(const std::shared_ptr<detail::TweenCore>& core) {
  if (core) impl_->tweens.push_back(core);
}

void TweenManager::KillAll(bool complete) {
  impl_->KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::Kill(const Lifetime& target, bool complete) {
  const LifeToken token = target.Token();
  return impl_->KillWhere(
      [&](const TweenCore& t) {
        return t.hasTarget && !t.target.owner_before(token) && !token.owner_before(t.target);
      },
      complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
  if (id.empty()) return 0;  // tweens without an id are not a group
  return impl_->KillWhere([&](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(impl_->tweens.begin(), impl_->tweens.end(),
                                        [&](const auto& t) { return impl_->TopLevel(*t); }));
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(impl_->tweens.begin(), impl_->tweens.end(), [&](const auto& t) {
    return impl_->TopLevel(*t) && !t->paused && !t->complete;
  }));
}

TweenManager* TweenManager::Current() { return g_current; }
void TweenManager::SetCurrent(TweenManager* manager) { g_current = manager; }

}  // namespace engine
