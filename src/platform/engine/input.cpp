/*
 * Turns injected pointer, key and text events into per-frame state and answers the Input queries
 * from it. The Inject functions only queue events on the current context; ApplyPendingInput later
 * moves them into the held, down and up state that the queries read. Down and up marks last until
 * its next call, so it belongs once per frame, ahead of the queries. With no current context,
 * queries give empty answers and injected events are dropped.
 */
#include <map>

#include "platform/engine/context.h"
#include "platform/engine/time.h"

namespace engine {

using detail::Ctx;

bool Input::multiTouchEnabled = false;

namespace {
InputState* In() {
  auto* c = Ctx();
  return c ? &c->input : nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode k) { auto* in = In(); return in && in->held.count(k); }
bool Input::GetKeyDown(KeyCode k) { auto* in = In(); return in && in->down.count(k); }
bool Input::GetKeyUp(KeyCode k) { auto* in = In(); return in && in->up.count(k); }
// There is one pointer, so buttons other than 0 read as not pressed.
bool Input::GetMouseButton(int b) { auto* in = In(); return b == 0 && in && in->pointerHeld; }
bool Input::GetMouseButtonDown(int b) { auto* in = In(); return b == 0 && in && in->pointerDown; }
bool Input::GetMouseButtonUp(int b) { auto* in = In(); return b == 0 && in && in->pointerUp; }
Vector2 Input::mousePosition() { auto* in = In(); return in ? in->pointer : Vector2{}; }

int Input::touchCount() {
  auto* in = In();
  // The frame of the release still counts as a touch; otherwise a caller that checks the count
  // first would miss the Ended phase.
  return in && (in->pointerHeld || in->pointerUp) ? 1 : 0;
}

Touch Input::GetTouch(int) {
  // The index is ignored, as there is a single touch.
  Touch t;
  auto* in = In();
  if (!in) return t;
  t.position = in->pointer;
  t.deltaPosition = in->pointer - in->pointerPrev;
  if (in->pointerDown) t.phase = TouchPhase::Began;
  else if (in->pointerUp) t.phase = TouchPhase::Ended;
  else if (t.deltaPosition == Vector2{}) t.phase = TouchPhase::Stationary;
  else t.phase = TouchPhase::Moved;
  return t;
}

const std::string& Input::inputString() {
  // Static, so the returned reference stays valid without a context.
  static const std::string empty;
  auto* in = In();
  return in ? in->text : empty;
}

void Input::InjectPointerDown(Vector2 p) { if (auto* in = In()) in->pendingPointer.push_back({InputState::PointerEvent::Kind::Down, p}); }
void Input::InjectPointerMove(Vector2 p) { if (auto* in = In()) in->pendingPointer.push_back({InputState::PointerEvent::Kind::Move, p}); }
void Input::InjectPointerUp(Vector2 p) { if (auto* in = In()) in->pendingPointer.push_back({InputState::PointerEvent::Kind::Up, p}); }
void Input::InjectKey(KeyCode k, bool down) { if (auto* in = In()) in->pendingKeys.push_back({k, down}); }
void Input::InjectText(const std::string& utf8) { if (auto* in = In()) in->pendingText += utf8; }

KeyCode KeyCodeFromName(const std::string& raw) {
  std::string name;
  for (char c : raw) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Relies on the letter codes being consecutive: "c" is A + 2. The digits below work the same
  // way.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  static const std::map<std::string, KeyCode> named = {
      {"escape", KeyCode::Escape}, {"esc", KeyCode::Escape}, {"back", KeyCode::Escape},
      {"return", KeyCode::Return}, {"enter", KeyCode::Return}, {"space", KeyCode::Space},
      {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab}, {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow}, {"up", KeyCode::UpArrow}, {"down", KeyCode::DownArrow},
      {"f1", KeyCode::F1}, {"f2", KeyCode::F2},
  };
  auto it = named.find(name);
  return it == named.end() ? KeyCode::None : it->second;
}

namespace detail {
void ApplyPendingInput(InputState& in) {
  in.pointerDown = in.pointerUp = false;
  // Saved before the moves below, so the touch delta covers the whole frame's movement.
  in.pointerPrev = in.pointer;
  in.down.clear();
  in.up.clear();
  // The swap leaves last frame's text in pendingText, hence the clear after it.
  in.text.swap(in.pendingText);
  in.pendingText.clear();

  // Moves apply freely; one press or release per frame, the rest wait for the next.
  while (!in.pendingPointer.empty()) {
    const auto e = in.pendingPointer.front();
    using K = InputState::PointerEvent::Kind;
    if (e.kind == K::Move) {
      in.pointer = e.pos;
    } else {
      // The event stays queued together with all that follow it, keeping their order. A press and
      // release injected together thus show as down in this frame and up in the next, so a quick
      // tap is not lost.
      if (in.pointerDown || in.pointerUp) break;
      in.pointer = e.pos;
      if (e.kind == K::Down) {
        // A press while already held, or a release while not held, sets no mark and does not use
        // up the frame's one change.
        in.pointerDown = !in.pointerHeld;
        in.pointerHeld = true;
      } else {
        in.pointerUp = in.pointerHeld;
        in.pointerHeld = false;
      }
    }
    in.pendingPointer.pop_front();
  }
  while (!in.pendingKeys.empty()) {
    const auto e = in.pendingKeys.front();
    // Different keys may change in one frame, but a second change of the same key waits, and holds
    // back the keys queued behind it.
    if (in.down.count(e.key) || in.up.count(e.key)) break;
    if (e.down) {
      // Repeated presses of a held key give no new down mark.
      if (!in.held.count(e.key)) in.down.insert(e.key);
      in.held.insert(e.key);
    } else {
      if (in.held.count(e.key)) in.up.insert(e.key);
      in.held.erase(e.key);
    }
    in.pendingKeys.pop_front();
  }
}
}  // namespace detail

}  // namespace engine
