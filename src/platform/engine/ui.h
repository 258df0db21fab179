#pragma once
// UI components: canvases and groups, images and labels, controls, touch picking, audio,
// animator and the stand-ins for particles and video. Drawing is the backend's; these hold
// what is drawn and answer raycasts.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace engine {

// A draw layer. Root canvases and canvases with overrideSorting draw by sortingOrder; the
// others draw as part of their parent canvas, in hierarchy order.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  bool isRootCanvas() const;
  // The canvas that decides this one's order (itself when root or overriding).
  Canvas* rootSortingCanvas();
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

struct PointerEventData {
  Vector2 position;       // canvas units, origin at the centre, y up
  Vector2 pressPosition;
  Vector2 delta;
  bool dragging = false;
  GameObject* pointerPress = nullptr;
};

// Components that want pointer events implement the ones they need. The event system sends
// them to the raycast hit and bubbles up to the first ancestor that handles each kind.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesClick() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  // Sent to the drag handler under a press, before any drag starts (stops a fling).
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
};

// Something drawn. Colour multiplies with the groups' alpha.
class Graphic : public Component {
 public:
  // Where it draws when the window's shape leaves margins around the reference area: in
  // the area only (everything laid out in it), in the margins as well (a veil that dims the
  // whole window), or in the margins only (a backdrop carrying the screen's background out
  // to the window's edges, under the screen).
  enum class Margins { Inside, AlsoMargins, OnlyMargins };

  Color color = Color::white();
  bool raycastTarget = true;
  Margins margins = Margins::Inside;
  // Hit test in world (canvas) space against the rectangle.
  virtual bool Raycast(Vector2 world) const;
  float EffectiveAlpha() const;  // colour alpha times the groups' alpha
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  SpriteRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left,
  // 1 top-left, 2 top-right, 3 bottom-right. Radial180: 0 bottom, 1 left, 2 top, 3 right.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  void SetNativeSize();  // the rectangle takes the sprite's size
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  FontRef font;             // none: the default sans family
  float fontSize = 40;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool rightToLeft = false;  // the paragraph direction; Arabic runs are shaped either way
  bool wrap = true;
  bool bestFit = false;      // shrink to fit the rectangle, down to minFontSize
  float minFontSize = 10;
  float lineSpacing = 1;
  Color outlineColor = Color::clear();
  float outlineWidth = 0;
  Color shadowColor = Color::clear();
  Vector2 shadowOffset{3, -3};
};

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  float pressedScale = 0.94f;  // squeeze while held, for a tactile feel
  Event<> onClick;
  bool IsInteractable() const;  // own flag and every parent group's
  bool HandlesClick() const override { return true; }
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnPointerClick(PointerEventData&) override;
  void OnDisable() override;

 private:
  Vector3 restScale_{1, 1, 1};
  bool pressed_ = false;
};

class ToggleGroup;
class Toggle : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> graphic;  // shown when on
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);
  bool IsInteractable() const;
  bool HandlesClick() const override { return true; }
  void OnPointerClick(PointerEventData&) override;
  void Start() override;

 private:
  bool isOn_ = false;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  std::vector<Toggle*> ActiveToggles() const;  // the toggles of this group that are on
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  std::vector<Toggle*> Members() const;
};

class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Ref<RectTransform> fillRect;    // stretched from the left to the value
  Ref<RectTransform> handleRect;  // placed at the value
  Event<float> onValueChanged;
  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float v, bool notify = true);
  void SetNormalizedValue(float n, bool notify = true);
  bool IsInteractable() const;
  bool HandlesDrag() const override { return true; }
  bool HandlesClick() const override { return true; }
  void OnPointerDown(PointerEventData&) override;
  void OnDrag(PointerEventData&) override;
  void LateUpdate() override;

 private:
  void SetFromPointer(Vector2 world);
  void UpdateVisuals();
  float value_ = 0;
};

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's rectangle
  enum class MovementType { Unrestricted, Elastic, Clamped };
  MovementType movementType = MovementType::Elastic;
  bool horizontal = false, vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float elasticity = 0.1f;
  Event<Vector2> onValueChanged;
  Vector2 velocity;
  Vector2 normalizedPosition() const;  // 0..1 per axis; vertical 1 is the top
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  void StopMovement() { velocity = {}; }
  bool HandlesDrag() const override { return true; }
  void OnInitializePotentialDrag(PointerEventData&) override;
  void OnBeginDrag(PointerEventData&) override;
  void OnDrag(PointerEventData&) override;
  void OnEndDrag(PointerEventData&) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds { Vector2 min, max; };
  RectTransform* View() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;  // in the view's space, grown to the view where smaller
  Vector2 ContentOverflow() const;  // how far content is out of bounds, in the view's space
  void MoveContent(Vector2 viewDelta);
  void Clamp(bool elastic);
  bool dragging_ = false;
  Vector2 pointerStart_;      // in the view's space
  Vector2 contentStart_;      // content's lower corner in the view's space at drag start
  Vector2 prevContentMin_;
  bool havePrev_ = false;
};

class InputField : public Component, public PointerHandler {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;  // in characters (code points); 0: none
  bool interactable = true;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // Typed text that would pass the limit is refused whole, never cut, and this is raised.
  Event<> onLimitReached;
  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  bool IsInteractable() const;
  bool HandlesClick() const override { return true; }
  void OnPointerClick(PointerEventData&) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();
  void Type(const std::string& typed);
  void DeleteBeforeCaret();
  void MoveCaret(int step);
  std::string text_;
  std::size_t caret_ = 0;  // byte offset of the caret, on a character boundary
  bool focused_ = false;
};

// Area a finger can pick up, in the object's local space (by default its rectangle).
class Collider2D : public Component {
 public:
  bool useRect = true;
  Rect area;  // used when useRect is false
  bool OverlapPoint(Vector2 world) const;
};

// Picks Collider2D objects under the pointer, drags them and releases them, reporting to its
// handlers. Disabling it stops new picks and ends any drag at once (with no release call).
class TouchInput : public Component {
 public:
  std::function<void(RectTransform&)> onPick;
  std::function<void(Vector2 dragVector, RectTransform&)> onDragEnd;
  std::function<void(RectTransform&)> onRelease;
  bool followPointer = true;  // the picked object moves with the pointer
  float dragThreshold = 8;    // canvas units before a press counts as a drag
  RectTransform* picked() const { return picked_.get(); }
  void Update() override;
  void OnDisable() override;

 private:
  Ref<RectTransform> picked_;
  Vector2 grabOffset_;
  Vector2 pressPos_;
  bool dragging_ = false;
};

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  void Play();
  void PlayDelayed(float delay);
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);
  bool isPlaying() const;
  float time() const;  // seconds into the clip
  void Start() override;      // playOnAwake: fields are set by then
  void OnEnable() override;   // playOnAwake again when re-enabled
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Elapsed() const;
  float SentVolume() const { return mute ? 0.f : volume; }
  void StopVoices();
  int voice_ = -1;
  bool playing_ = false;
  double startedAt_ = 0;     // unscaled time the clip (re)started, pauses excluded
  double pausedAt_ = 0;
  double delayedUntil_ = -1;
  bool paused_ = false;
  bool started_ = false;
  float sentVolume_ = -1;
  std::vector<int> oneShots_;
};

// Named states and triggers; the scene wires what entering a state does.
class Animator : public Component {
 public:
  using StateAction = std::function<void(Animator&)>;
  float speed = 1;
  void AddState(const std::string& state, StateAction onEnter);
  void AddTrigger(const std::string& trigger, const std::string& toState);
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);
  void Play(const std::string& state);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  const std::string& currentState() const { return state_; }
  Event<const std::string&> onStateEntered;

 private:
  std::map<std::string, StateAction> states_;
  std::map<std::string, std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::string state_;
};

// Stand-ins: they keep the state the game reads; the scene may wire a look to them.
class ParticleSystem : public Component {
 public:
  bool playOnAwake = false;
  std::function<void(ParticleSystem&)> onPlay;
  std::function<void(ParticleSystem&, int count)> onEmit;
  void Play();
  void Stop();
  void Emit(int count);  // a burst at once
  bool isPlaying() const { return playing_; }
  long long emittedCount() const { return emitted_; }
  void Start() override { if (playOnAwake) Play(); }

 private:
  bool playing_ = false;
  long long emitted_ = 0;
};

class VideoPlayer : public Component {
 public:
  std::string url;
  bool isLooping = false;
  float length = 3;      // seconds the stand-in "plays"
  float frameRate = 30;
  Event<VideoPlayer&> loopPointReached;
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  double time() const { return position_; }
  long long frame() const;
  long long frameCount() const;
  void SetFrame(long long f);
  void Update() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;  // seconds into the video (real time)
};

// Settings of the UI event system.
class EventSystem {
 public:
  // Screen pixels a press may travel before it becomes a drag; 0 keeps the default.
  static float pixelDragThreshold;
};

// Raycasts the topmost target under a canvas point (nullptr when none or blocked).
GameObject* RaycastUI(Vector2 world);

}  // namespace engine
