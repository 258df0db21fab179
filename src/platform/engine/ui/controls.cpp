// Buttons, toggles, sliders and input fields.

#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/ui_walk.h"

namespace engine {

// ---- Button ----

bool Button::IsInteractable() const { return interactable && uiwalk::GroupsInteractable(gameObject()); }

// The pressed_ test keeps a second press from saving the squeezed scale as the rest scale. From 1,
// two presses would reach 0.94 and then about 0.88, and release would return to 0.94.
void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  restScale_ = transform().localScale;
  transform().localScale = restScale_ * pressedScale;
}

// Interactability is not asked here: a button switched off while held must still regain its size.
void Button::OnPointerUp(PointerEventData&) {
  if (!pressed_) return;
  pressed_ = false;
  transform().localScale = restScale_;
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

// Undoes the squeeze if the button is disabled while held. A later OnPointerUp then finds pressed_
// false and does nothing.
void Button::OnDisable() {
  if (!pressed_) return;
  pressed_ = false;
  transform().localScale = restScale_;
}

// ---- Toggle ----

bool Toggle::IsInteractable() const { return interactable && uiwalk::GroupsInteractable(gameObject()); }

// Matches the graphic to the initial state without raising onValueChanged.
void Toggle::Start() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
  ToggleGroup* grp = group.get();
  // In a group that must keep one on, the last one on stays on.
  if (!on && isOn_ && grp && !grp->allowSwitchOff) {
    bool another = false;
    for (Toggle* t : grp->Members()) another = another || (t != this && t->isOn_);
    if (!another) return;
  }
  if (on == isOn_) return;
  // Set before the others are switched off, so their keep-one-on check finds this toggle. With A
  // on and B turned on, A sees B on and may go off. A's event is raised before B's.
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
  if (on && grp)
    for (Toggle* t : grp->Members())
      if (t != this && t->isOn_) t->SetIsOn(false, notify);
  if (notify) onValueChanged.Invoke(on);
}

// Clicking the only active toggle of a group that forbids switching off changes nothing and raises
// no event.
void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// No member list is stored: the scene is searched on each call, so a changed group field takes
// effect at once. Without a scene the result is empty.
std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  Scene* scene = gameObject().scene();
  if (!scene) return out;
  for (Toggle* t : scene->FindObjectsOfType<Toggle>(true))
    if (t->group.get() == this) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Members())
    if (t->isOn()) out.push_back(t);
  return out;
}

// Switching off is allowed for the duration of the loop, or the last active toggle would refuse.
// Handlers called meanwhile see allowSwitchOff as true.
void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* t : Members()) t->SetIsOn(false, notify);
  allowSwitchOff = keep;
}

// ---- Slider ----

bool Slider::IsInteractable() const { return interactable && uiwalk::GroupsInteractable(gameObject()); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v, bool notify) {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = static_cast<float>(Mathf::RoundToInt(v));
  const bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, because the limits may have moved and with them the
  // normalized position.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetNormalizedValue(float n, bool notify) {
  SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)), notify);
}

// Only the horizontal anchors are written, so fill and handle follow the width of their parents.
void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin.x = n;
    handle->anchorMax.x = n;
  }
}

void Slider::SetFromPointer(Vector2 world) {
  // The track is the rectangle the handle (or the fill) moves in.
  RectTransform* track = &transform();
  // The handle's parent comes first, then the fill's, and failing both the slider's own rectangle.
  if (RectTransform* h = handleRect.get(); h && h->parent()) track = h->parent();
  else if (RectTransform* f = fillRect.get(); f && f->parent()) track = f->parent();
  const Rect r = track->rect();
  if (r.width <= 0) return;
  const Vector2 local = track->InverseTransformPoint(world);
  // Distance from the left edge over the width: with x at -100 and width 200, a local x of 50
  // gives 150 / 200 = 0.75.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::LateUpdate() {
  // Limits may be changed by the screen after the value was set.
  const float before = value_;
  // Clamps again and refreshes the visuals each frame. If the maximum drops from 10 to 5 while the
  // value is 8, it becomes 5 and listeners hear of it once.
  SetValue(value_, false);
  if (value_ != before) onValueChanged.Invoke(value_);
}

// ---- InputField ----

namespace {

// Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx), so a two-byte letter counts
// as one.
std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Start of the character before byte offset `at`.
std::size_t CharacterBefore(const std::string& s, std::size_t at) {
  if (at == 0) return 0;
  std::size_t i = at - 1;
  while (i > 0 && Continuation(s[i])) --i;
  return i;
}

std::size_t CharacterAfter(const std::string& s, std::size_t at) {
  if (at >= s.size()) return s.size();
  std::size_t i = at + 1;
  while (i < s.size() && Continuation(s[i])) ++i;
  return i;
}

}  // namespace

bool InputField::IsInteractable() const { return interactable && uiwalk::GroupsInteractable(gameObject()); }

void InputField::SetText(const std::string& t) {
  caret_ = t.size();
  if (t == text_) return;
  text_ = t;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (!focused_) caret_ = text_.size();
  focused_ = true;
}

// The focus flag is cleared before the event, so onEndEdit is raised once per edit even if a
// handler calls this again.
void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Start() { Refresh(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Type(const std::string& typed) {
  std::string clean;
  // Control characters in typed text are left to the keys.
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean.push_back(c);
  if (clean.empty()) return;
  if (characterLimit > 0 && CodePoints(text_) + CodePoints(clean) > static_cast<std::size_t>(characterLimit)) {
    onLimitReached.Invoke();
    return;
  }
  std::string next = text_;
  next.insert(std::min(caret_, next.size()), clean);
  const std::size_t caret = std::min(caret_, text_.size()) + clean.size();
  SetText(next);
  caret_ = caret;
}

void InputField::DeleteBeforeCaret() {
  const std::size_t at = std::min(caret_, text_.size());
  if (at == 0) return;
  const std::size_t from = CharacterBefore(text_, at);
  std::string next = text_;
  next.erase(from, at - from);
  SetText(next);
  caret_ = from;
}

void InputField::MoveCaret(int step) {
  const std::size_t at = std::min(caret_, text_.size());
  caret_ = step < 0 ? CharacterBefore(text_, at) : CharacterAfter(text_, at);
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  // A press anywhere but on the field ends the edit.
  if (Input::GetMouseButtonDown(0)) {
    GameObject* hit = RaycastUI(Input::mousePosition());
    if (!hit || (hit != &gameObject() && !hit->transform().IsChildOf(&transform()))) {
      DeactivateInputField();
      return;
    }
  }
  Type(Input::inputString());
  if (Input::GetKeyDown(KeyCode::Backspace)) DeleteBeforeCaret();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCaret(-1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCaret(1);
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Text* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
