// Shortcut tweens of engine objects, bound to their targets: moves, scales, rotations,
// fades, colours, sizes, and the shakes and punches that swing around a start value.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/tween/ValuePlugin.h"

namespace engine {

namespace {

// Getter and setter are plain functions of the target, called directly by a plugin that
// lives inside its tween.
template <class T, class Obj, class Get, class Set>
Tween Bound(Obj& obj, Get get, Set set, T end, float duration) {
  using Plugin = detail::ValuePlugin<T, detail::Reader<Obj, Get>, detail::Writer<Obj, Set>>;
  // The plugin keeps the address of obj, not a copy. Binding obj as the target below is what lets
  // GotoFull stop before the plugin is used on an object that has died. A negative duration
  // becomes 0, and such a tween lands on its end value at its first move.
  auto core = detail::NewCore();
  core->MakePlugin<Plugin>(detail::Reader<Obj, Get>{&obj, get}, detail::Writer<Obj, Set>{&obj, set}, end);
  core->duration = std::max(0.f, duration);
  Tween tw(std::move(core));
  tw.SetTarget(obj);
  return tw;
}

// Angles go the short way round unless the change is relative.
float DeltaAngle(float from, float to) {
  // The remainder is brought into 0 to 360, then anything above 180 is taken the other way. From
  // 350 to 10 gives -340, then 20; from 0 to 270 gives 270, then -90. A half turn comes out as
  // +180 whichever way it was asked for.
  float d = std::fmod(to - from, 360.f);
  if (d < 0) d += 360.f;
  if (d > 180.f) d -= 360.f;
  return d;
}
// Each axis picks its own short way, so the three may turn in different directions.
Vector3 DeltaAngle(Vector3 from, Vector3 to) {
  return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

// Animates an angle, or a vector of angles, from the value found at the first move. The change
// (the way to travel) and the target (the value to show at the end) are kept apart because they
// can differ by a full turn.
template <class T, class Get, class Set>
struct AnglePlugin final : detail::TweenPlugin {
  AnglePlugin(Get g, Set s, T e) : getter(g), setter(s), end(e) {}
  Get getter;
  Set setter;
  T end{}, start{}, change{}, target{};
  // GotoFull calls this once, when the playhead first moves, so the start is the angle at that
  // time and not at creation. A relative end is taken as the change itself, so 720 really makes
  // two turns.
  void Capture(bool relative) override {
    start = getter();
    change = relative ? end : DeltaAngle(start, end);
    target = relative ? start + end : end;
  }
  void Apply(float t, Ease ease, float overshoot, float increments) override {
    // Increments holds the loops already added up, so k passes 1 in later incremental loops. From
    // 0 to 270 the change is -90: k 0.5 sets -45, k 1 sets 270, and k 1.5 sets -135.
    const float k = increments + Evaluate(ease, t, overshoot);
    // The end reads as asked (270, not -90), though the way there was the short one.
    setter(k == 1 ? target : start + change * k);
  }
};

// Same steps as Bound, with the angle plugin in place of the plain value plugin.
template <class T, class Obj, class Get, class Set>
Tween BoundAngle(Obj& obj, Get get, Set set, T end, float duration) {
  using Plugin = AnglePlugin<T, detail::Reader<Obj, Get>, detail::Writer<Obj, Set>>;
  auto core = detail::NewCore();
  core->MakePlugin<Plugin>(detail::Reader<Obj, Get>{&obj, get}, detail::Writer<Obj, Set>{&obj, set}, end);
  core->duration = std::max(0.f, duration);
  Tween tw(std::move(core));
  tw.SetTarget(obj);
  return tw;
}

// A path of offsets from the start value, each segment eased on its own; it ends back at
// the start.
struct Path {
  // Offsets reached at the end of each segment. It must have as many elements as ends, and at
  // least one, because the plugin reads both with the same index.
  std::vector<Vector3> points;
  std::vector<float> ends;  // where each segment ends, in loop progress
};

// Plays a Path around the captured start value. The relative flag and the loop increments are
// ignored, since the points are already offsets and each loop covers the same ones.
template <class Get, class Set>
struct PathPlugin final : detail::TweenPlugin {
  PathPlugin(Get g, Set s, Path p) : getter(g), setter(s), path(std::move(p)) {}
  Get getter;
  Set setter;
  Path path;
  Vector3 start;
  void Capture(bool) override { start = getter(); }
  void Apply(float t, Ease ease, float overshoot, float) override {
    const auto& ends = path.ends;
    const auto& points = path.points;
    // Finds the segment that holds t. The search stops at the last segment, so an index past the
    // end cannot come up even if rounding pushes t a little too far.
    size_t i = 0;
    while (i + 1 < ends.size() && t > ends[i]) ++i;
    // With ends of 1/6, 1/2 and 1, a t of 0.25 falls in the second segment: it starts at 1/6, is
    // 1/3 long, and k is 0.25.
    const float segStart = i ? ends[i - 1] : 0.f;
    const float len = ends[i] - segStart;
    // A segment of no length counts as finished, which also avoids dividing by zero.
    const float k = len > 0 ? (t - segStart) / len : 1.f;
    // The first segment sets out from the start value itself, which is a zero offset.
    const Vector3 from = i ? points[i - 1] : Vector3{};
    setter(start + from + (points[i] - from) * Evaluate(ease, k, overshoot));
  }
};

// Vibrato is swings per second: 10 over half a second gives 5 segments. At least two are made, one
// to swing out and one to come back, and the path builders and Ends rely on the count not being
// zero.
int Segments(int vibrato, float duration) { return std::max(2, static_cast<int>(vibrato * duration)); }

// Segment ends from weights, scaled so they add up to the whole loop.
std::vector<float> Ends(const std::vector<float>& weights) {
  // Turns weights into running totals divided by their sum: 1/3, 2/3 and 1 add up to 2 and give
  // ends of 1/6, 1/2 and 1. The list must not be empty, because back() is used below.
  float sum = 0;
  for (float w : weights) sum += w;
  std::vector<float> ends;
  float acc = 0;
  for (float w : weights) {
    acc += w;
    ends.push_back(sum > 0 ? acc / sum : 1.f);
  }
  // The running sum can miss the total by a rounding error, so the last end is set to exactly 1.
  ends.back() = 1.f;
  return ends;
}

// Later segments last longer, so a fading swing also slows down.
std::vector<float> GrowingWeights(int n) {
  // For n 4 the weights are 0.25, 0.5, 0.75 and 1, so the last segment lasts four times as long as
  // the first.
  std::vector<float> w(n);
  for (int i = 0; i < n; ++i) w[i] = static_cast<float>(i + 1) / static_cast<float>(n);
  return w;
}

Vector3 ClampMagnitude(Vector3 v, float max) {
  const float m = v.Magnitude();
  // Shorter vectors pass unchanged. A max of 0 gives a zero vector, and the test for a length
  // above 0 guards the division.
  return m > max && m > 0 ? v * (max / m) : v;
}

// Builds the whole shake in advance. The random directions are drawn here, so looping or
// restarting the tween repeats the same swings.
Path ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  Path path;
  Path* p = &path;
  const int n = Segments(vibrato, duration);
  p->ends = Ends(fadeOut ? GrowingWeights(n) : std::vector<float>(n, 1.f));
  // With fadeOut the kicks shrink evenly: 5 segments give scales of 1, 0.8, 0.6 and 0.4, and the
  // fifth segment returns to zero.
  float scale = 1;
  const float decay = 1.f / static_cast<float>(n);
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < n - 1; ++i) {
    // Each kick goes roughly opposite the previous one.
    if (i > 0) angle = angle - 180.f + Random::Range(-randomness, randomness);
    // Randomness is in degrees around the opposite direction. At 0 the kicks alternate along one
    // line; at 90 each may stray up to a quarter turn to either side.
    const float r = angle * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    // X and z share the cosine while y takes the sine, so a strength in z alone swings back and
    // forth on that axis by an amount that depends on the angle.
    p->points.push_back(Vector3{c * strength.x, s * strength.y, c * strength.z} * scale);
    if (fadeOut) scale -= decay;
  }
  // The closing zero offset brings the target back to its start value. The loop above leaves room
  // for it by stopping at n - 1.
  p->points.push_back(Vector3{});
  return path;
}

// Swings along one line, first out by the full punch, then to alternate sides with falling power.
// A length of 10 over 5 segments with elasticity 0.5 gives 10, -4, 6, -2 and 0.
Path PunchPath(float duration, Vector3 punch, int vibrato, float elasticity) {
  Path path;
  Path* p = &path;
  const int n = Segments(vibrato, duration);
  p->ends = Ends(GrowingWeights(n));
  // Power starts at the punch's length and drops by the same amount after each swing. Elasticity
  // scales the swings to the opposite side, so at 0 they stop at the start value instead of
  // passing it.
  float power = punch.Magnitude();
  const float decay = power / static_cast<float>(n);
  for (int i = 0; i < n - 1; ++i) {
    if (i == 0) p->points.push_back(punch);
    else if (i % 2 != 0) p->points.push_back(-ClampMagnitude(punch, power * elasticity));
    else p->points.push_back(ClampMagnitude(punch, power));
    power -= decay;
  }
  p->points.push_back(Vector3{});
  return path;
}

// Binds a finished path to a target. The offsets are fixed here, but the value they are added to
// is read at the tween's first move.
template <class Obj, class Get, class Set>
Tween BoundPath(Obj& obj, Get get, Set set, Path path, float duration) {
  using Plugin = PathPlugin<detail::Reader<Obj, Get>, detail::Writer<Obj, Set>>;
  auto core = detail::NewCore();
  core->MakePlugin<Plugin>(detail::Reader<Obj, Get>{&obj, get}, detail::Writer<Obj, Set>{&obj, set}, std::move(path));
  core->duration = std::max(0.f, duration);
  Tween tw(std::move(core));
  tw.SetTarget(obj);
  return tw;
}

Vector3 GetLocalPos(RectTransform& t) { return t.localPosition(); }
void SetLocalPos(RectTransform& t, Vector3 v) { t.SetLocalPosition(v); }
Vector3 GetAnchorPos(RectTransform& t) { return t.anchoredPosition; }
// The anchored position has two components, so the z of the path is dropped.
void SetAnchorPos(RectTransform& t, Vector3 v) { t.anchoredPosition = v.xy(); }
Vector3 GetEuler(RectTransform& t) { return t.localEulerAngles; }
void SetEuler(RectTransform& t, Vector3 v) { t.localEulerAngles = v; }
Vector3 GetScale(RectTransform& t) { return t.localScale; }
void SetScale(RectTransform& t, Vector3 v) { t.localScale = v; }

}  // namespace

Tween DOMove(RectTransform& t, Vector3 end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.position(); },
               [](RectTransform& r, Vector3 v) { r.SetPosition(v); }, end, duration);
}
// The setter reads the present position and replaces x alone, so a DOMoveY on the same transform
// can run at the same time without either undoing the other.
Tween DOMoveX(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.position().x; },
               [](RectTransform& r, float x) { Vector3 p = r.position(); p.x = x; r.SetPosition(p); }, end, duration);
}
Tween DOMoveY(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.position().y; },
               [](RectTransform& r, float y) { Vector3 p = r.position(); p.y = y; r.SetPosition(p); }, end, duration);
}

Tween DOLocalMove(RectTransform& t, Vector3 end, float duration) {
  return Bound(t, GetLocalPos, SetLocalPos, end, duration);
}
Tween DOLocalMoveX(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.localPosition().x; },
               [](RectTransform& r, float x) { Vector3 p = r.localPosition(); p.x = x; r.SetLocalPosition(p); }, end, duration);
}
Tween DOLocalMoveY(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.localPosition().y; },
               [](RectTransform& r, float y) { Vector3 p = r.localPosition(); p.y = y; r.SetLocalPosition(p); }, end, duration);
}

Tween DOAnchorPos(RectTransform& t, Vector2 end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.anchoredPosition; },
               [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; }, end, duration);
}
// Writes a single component, so tweens of the other axis can run alongside.
Tween DOAnchorPosX(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.anchoredPosition.x; },
               [](RectTransform& r, float x) { r.anchoredPosition.x = x; }, end, duration);
}
Tween DOAnchorPosY(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.anchoredPosition.y; },
               [](RectTransform& r, float y) { r.anchoredPosition.y = y; }, end, duration);
}

Tween DOSizeDelta(RectTransform& t, Vector2 end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.sizeDelta; },
               [](RectTransform& r, Vector2 v) { r.sizeDelta = v; }, end, duration);
}

Tween DOScale(RectTransform& t, Vector3 end, float duration) {
  return Bound(t, GetScale, SetScale, end, duration);
}
Tween DOScale(RectTransform& t, float end, float duration) { return DOScale(t, Vector3{end, end, end}, duration); }
Tween DOScaleX(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.localScale.x; },
               [](RectTransform& r, float x) { r.localScale.x = x; }, end, duration);
}
Tween DOScaleY(RectTransform& t, float end, float duration) {
  return Bound(t, [](RectTransform& r) { return r.localScale.y; },
               [](RectTransform& r, float y) { r.localScale.y = y; }, end, duration);
}

// Turns about z alone; the x and y of endEuler are ignored.
Tween DORotate(RectTransform& t, Vector3 endEuler, float duration) {
  return BoundAngle(t, [](RectTransform& r) { return r.worldRotationZ(); },
                    [](RectTransform& r, float z) { r.SetWorldRotationZ(z); }, endEuler.z, duration);
}
// Sets all three angles, each going its own short way unless the tween is relative.
Tween DOLocalRotate(RectTransform& t, Vector3 endEuler, float duration) {
  return BoundAngle(t, GetEuler, SetEuler, endEuler, duration);
}

// Writes alpha alone and leaves red, green and blue as they are.
Tween DOFade(Graphic& g, float endAlpha, float duration) {
  return Bound(g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float a) { x.color.a = a; }, endAlpha, duration);
}
Tween DOFade(CanvasGroup& g, float endAlpha, float duration) {
  return Bound(g, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; }, endAlpha, duration);
}
Tween DOFade(AudioSource& a, float endVolume, float duration) {
  return Bound(a, [](AudioSource& x) { return x.volume; }, [](AudioSource& x, float v) { x.volume = v; }, endVolume,
               duration);
}
// Writes the whole colour, alpha included, so it competes with a DOFade running on the same
// graphic.
Tween DOColor(Graphic& g, Color end, float duration) {
  return Bound(g, [](Graphic& x) { return x.color; }, [](Graphic& x, Color c) { x.color = c; }, end, duration);
}
// The setter clamps because eases such as OutBack go past the end value. The end is clamped too:
// from 0, an end of 1.5 would fill the image at two thirds of the way and then stand still.
Tween DOFillAmount(Image& i, float end, float duration) {
  return Bound(i, [](Image& x) { return x.fillAmount; }, [](Image& x, float v) { x.fillAmount = Mathf::Clamp01(v); },
               Mathf::Clamp01(end), duration);
}
Tween DOFontSize(Text& t, float end, float duration) {
  return Bound(t, [](Text& x) { return x.fontSize; }, [](Text& x, float v) { x.fontSize = v; }, end, duration);
}

Tween DOShakePosition(RectTransform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return BoundPath(t, GetLocalPos, SetLocalPos, ShakePath(duration, strength, vibrato, randomness, fadeOut), duration);
}
Tween DOShakePosition(RectTransform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}
// The kicks stay in x and y, as the anchored position has no z.
Tween DOShakeAnchorPos(RectTransform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return BoundPath(t, GetAnchorPos, SetAnchorPos,
                   ShakePath(duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut), duration);
}
// Strength goes to z alone, so the target rocks in the plane of the screen and its other two
// angles keep their start values.
Tween DOShakeRotation(RectTransform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return BoundPath(t, GetEuler, SetEuler, ShakePath(duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut),
                   duration);
}
// Z strength is 0, so the depth scale keeps its start value.
Tween DOShakeScale(RectTransform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return BoundPath(t, GetScale, SetScale,
                   ShakePath(duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut), duration);
}

// Punches take the offset before the duration, while shakes take the duration first.
Tween DOPunchScale(RectTransform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return BoundPath(t, GetScale, SetScale, PunchPath(duration, punch, vibrato, elasticity), duration);
}
Tween DOPunchPosition(RectTransform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return BoundPath(t, GetLocalPos, SetLocalPos, PunchPath(duration, punch, vibrato, elasticity), duration);
}
Tween DOPunchRotation(RectTransform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return BoundPath(t, GetEuler, SetEuler, PunchPath(duration, punch, vibrato, elasticity), duration);
}

}  // namespace engine
