#pragma once
// The tweening library: tweens of engine values, sequences on a timeline, loops and eases,
// with the semantics of the tween engines the game's flow was designed with.
//
//   engine::Sequence s = engine::DOTween::Sequence();
//   s.Append(engine::DOLocalMove(rock.transform(), target, 0.3f));
//   s.Join(engine::DOScale(rock.transform(), 0.9f, 0.1f).SetDelay(0.05f));
//   s.AppendCallback([&] { ... });
//
// Tweens are owned by the tween manager, never by their targets; a handle is a shared view
// of one tween. A tween made by a shortcut is bound to its target and dies quietly (no
// callbacks) when the target is destroyed. Tweens advance once per frame, after Update.
// Defaults: ease out-quad for a tween, linear for a sequence; auto-kill on completion.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/tween/Callback.h"

namespace engine {

enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InOutCubic, InOutExpo,
  OutBack, InOutBack, Flash, InBack,
};
enum class LoopType { Restart, Yoyo, Incremental };

// The standard curves: t in [0, 1] to eased progress. `overshoot` is the back eases'
// amplitude (default 1.70158) and, for Flash, the number of flashes.
float Evaluate(Ease ease, float t, float overshoot = 1.70158f);

namespace detail { struct TweenCore; }

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  bool IsActive() const;    // not killed (a completed tween with auto-kill is killed)
  bool IsPlaying() const;   // active and not paused
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;  // without the delay; -1 loops: one loop
  float Elapsed(bool includeLoops = true) const;

  Tween& SetEase(Ease ease, float overshoot = 1.70158f);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 endless
  Tween& SetDelay(float seconds);
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetTarget(const Lifetime& target);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetRelative(bool relative = true);  // end value is added to the start value
  Tween& SetId(std::string id);
  // Callbacks: any callable of no arguments (a lambda, engine::Bind, a std::function).
  template <class F> Tween& OnStart(F&& fn) { return SetCallback(Hook::Start, std::forward<F>(fn)); }
  template <class F> Tween& OnUpdate(F&& fn) { return SetCallback(Hook::Update, std::forward<F>(fn)); }
  template <class F> Tween& OnStepComplete(F&& fn) {  // at the end of every loop
    return SetCallback(Hook::StepComplete, std::forward<F>(fn));
  }
  template <class F> Tween& OnComplete(F&& fn) { return SetCallback(Hook::Complete, std::forward<F>(fn)); }
  template <class F> Tween& OnKill(F&& fn) { return SetCallback(Hook::Kill, std::forward<F>(fn)); }

  // Control of a tween inside a sequence does nothing: it plays as part of its sequence.
  void Pause();
  void Play();
  void Restart(bool includeDelay = true);  // start values stay those first read
  void Kill(bool complete = false);
  // Jumps to the end (all loops; an endless tween ends the loop it is in), firing the
  // callbacks a sequence passes on the way, then OnComplete.
  void Complete();
  // Moves the playhead (delay skipped) without firing a sequence's inner callbacks.
  void Goto(float seconds, bool andPlay = false);

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  enum class Hook { Start, Update, StepComplete, Complete, Kill };
  Tween& SetCallback(Hook hook, detail::Callback fn);

  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of entries with absolute start times. A nested tween's delay moves its start;
// endless loops inside a sequence play once. Once a sequence has started, or sits inside
// another, it no longer changes (a warning is logged).
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  Sequence& Append(const Tween& t);          // at the current end
  Sequence& Join(const Tween& t);            // with the last added entry
  Sequence& Insert(float at, const Tween& t);
  Sequence& Prepend(const Tween& t);         // at 0, everything else moves later
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  template <class F> Sequence& AppendCallback(F&& fn) { return AddCallback(Place::End, 0, std::forward<F>(fn)); }
  template <class F> Sequence& JoinCallback(F&& fn) { return AddCallback(Place::WithLast, 0, std::forward<F>(fn)); }
  template <class F> Sequence& InsertCallback(float at, F&& fn) { return AddCallback(Place::At, at, std::forward<F>(fn)); }

  // The settings again, answering the sequence, so a chain can go on appending.
  Sequence& SetEase(Ease ease, float overshoot = 1.70158f) { Tween::SetEase(ease, overshoot); return *this; }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
  Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
  Sequence& SetUpdate(bool unscaledTime) { Tween::SetUpdate(unscaledTime); return *this; }
  Sequence& SetTarget(const Lifetime& target) { Tween::SetTarget(target); return *this; }
  template <class F> Sequence& OnComplete(F&& fn) { Tween::OnComplete(std::forward<F>(fn)); return *this; }

 private:
  enum class Place { End, WithLast, At };
  Sequence& AddCallback(Place place, float at, detail::Callback fn);
};

namespace DOTween {
Sequence Sequence();
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// A tween that only waits, e.g. for a delayed callback: DOTween::Delay(1).OnComplete(...)
Tween Delay(float seconds, bool unscaledTime = false);
// Top-level tweens only; returns how many. A tween whose target is gone dies quietly.
int Kill(const Lifetime& target, bool complete = false);
int Kill(const std::string& id, bool complete = false);  // an empty id matches nothing
void KillAll(bool complete = false);
int TotalActiveTweens();
int TotalPlayingTweens();
}  // namespace DOTween

// Shortcuts bound to their targets.
Tween DOMove(RectTransform& t, Vector3 end, float duration);
Tween DOMoveX(RectTransform& t, float end, float duration);
Tween DOMoveY(RectTransform& t, float end, float duration);
Tween DOLocalMove(RectTransform& t, Vector3 end, float duration);
Tween DOLocalMoveX(RectTransform& t, float end, float duration);
Tween DOLocalMoveY(RectTransform& t, float end, float duration);
Tween DOAnchorPos(RectTransform& t, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform& t, float end, float duration);
Tween DOAnchorPosY(RectTransform& t, float end, float duration);
Tween DOSizeDelta(RectTransform& t, Vector2 end, float duration);
Tween DOScale(RectTransform& t, Vector3 end, float duration);
Tween DOScale(RectTransform& t, float end, float duration);
Tween DOScaleX(RectTransform& t, float end, float duration);
Tween DOScaleY(RectTransform& t, float end, float duration);
Tween DORotate(RectTransform& t, Vector3 endEuler, float duration);       // world z
Tween DOLocalRotate(RectTransform& t, Vector3 endEuler, float duration);
Tween DOFade(Graphic& g, float endAlpha, float duration);
Tween DOFade(CanvasGroup& g, float endAlpha, float duration);
Tween DOFade(AudioSource& a, float endVolume, float duration);
Tween DOColor(Graphic& g, Color end, float duration);
Tween DOFillAmount(Image& i, float end, float duration);
Tween DOFontSize(Text& t, float end, float duration);
// Shakes: random offsets around the start, `vibrato` per second, fading out when asked.
Tween DOShakePosition(RectTransform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(RectTransform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeAnchorPos(RectTransform& t, float duration, float strength = 100, int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(RectTransform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(RectTransform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90, bool fadeOut = true);
// Punches: an elastic swing away from the start and back.
Tween DOPunchScale(RectTransform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchPosition(RectTransform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(RectTransform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Owned by the engine context; advanced by it after Update.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  void Update(float scaledDelta, float unscaledDelta);
  void Add(const std::shared_ptr<detail::TweenCore>& core);
  void KillAll(bool complete);
  int Kill(const Lifetime& target, bool complete);
  int Kill(const std::string& id, bool complete);
  int ActiveCount() const;
  int PlayingCount() const;

  // The manager the DOTween facade and the shortcuts add to. The engine context sets its own;
  // tests of the library alone may set one directly.
  static TweenManager* Current();
  static void SetCurrent(TweenManager* manager);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
