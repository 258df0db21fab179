// The UI event system: one pointer, raycast on press and release, events delivered to the
// object under the pointer or the nearest parent that handles them.

#include "platform/engine/core.h"
#include "platform/engine/internal.h"
#include "platform/engine/time.h"
#include "platform/engine/ui.h"

namespace engine {

float EventSystem::pixelDragThreshold = 0;

namespace {

// Canvas units a press may wander before it counts as a drag (and is no longer a click),
// when no pixel threshold is set.
constexpr float kDragThreshold = 10;

float DragThreshold() {
  if (EventSystem::pixelDragThreshold <= 0 || Screen::height() <= 0) return kDragThreshold;
  return EventSystem::pixelDragThreshold * Screen::referenceSize().y / static_cast<float>(Screen::height());
}

enum class Kind { Press, Drag };

bool Handles(const Component& c, Kind kind) {
  auto* h = dynamic_cast<const PointerHandler*>(&c);
  if (!h || c.IsDestroyed() || !c.isActiveAndEnabled()) return false;
  return kind == Kind::Press ? h->HandlesClick() : h->HandlesDrag();
}

GameObject* FindHandler(GameObject* hit, Kind kind) {
  for (RectTransform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (Handles(*c, kind)) return &t->gameObject();
  return nullptr;
}

// Every live handler on the object gets the call; handlers may destroy things meanwhile.
template <class F>
void Deliver(GameObject* obj, F&& f) {
  if (!obj || obj->IsDestroyed()) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : obj->components())
    if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    f(*dynamic_cast<PointerHandler*>(c));
  }
}

struct PointerState {
  const EngineCore* core = nullptr;
  long long lastFrame = -1;
  bool down = false;
  bool eligibleForClick = false;
  bool dragging = false;
  Ref<GameObject> press;
  Ref<GameObject> drag;
  PointerEventData data;
};

PointerState& State() {
  static PointerState state;
  // A fresh engine (tests make many) starts with no pointer history.
  const EngineCore* core = EngineCore::Current();
  if (state.core != core || Time::frameCount() < state.lastFrame) {
    state = PointerState{};
    state.core = core;
  }
  state.lastFrame = Time::frameCount();
  return state;
}

void Release(PointerState& s, Vector2 pos) {
  s.data.position = pos;
  GameObject* press = s.press.get();
  s.data.pointerPress = press;
  Deliver(press, [&](PointerHandler& h) { h.OnPointerUp(s.data); });
  if (press && s.eligibleForClick && !s.dragging && FindHandler(RaycastUI(pos), Kind::Press) == press)
    Deliver(press, [&](PointerHandler& h) { h.OnPointerClick(s.data); });
  if (s.dragging) Deliver(s.drag.get(), [&](PointerHandler& h) { h.OnEndDrag(s.data); });
  s.down = false;
  s.dragging = false;
  s.eligibleForClick = false;
  s.press.reset();
  s.drag.reset();
  s.data.dragging = false;
  s.data.pointerPress = nullptr;
}

}  // namespace

namespace detail {

void ProcessUIEvents() {
  PointerState& s = State();
  const Vector2 pos = Input::mousePosition();

  if (Input::GetMouseButtonDown(0)) {
    if (s.down) Release(s, s.data.position);  // a press we never saw end
    GameObject* hit = RaycastUI(pos);
    s.down = true;
    s.dragging = false;
    s.eligibleForClick = true;
    s.press = FindHandler(hit, Kind::Press);
    s.drag = FindHandler(hit, Kind::Drag);
    s.data = PointerEventData{};
    s.data.position = s.data.pressPosition = pos;
    s.data.pointerPress = s.press.get();
    Deliver(s.drag.get(), [&](PointerHandler& h) { h.OnInitializePotentialDrag(s.data); });
    Deliver(s.press.get(), [&](PointerHandler& h) { h.OnPointerDown(s.data); });
  }

  if (s.down && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))) {
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    if (!s.dragging && Vector2::Distance(pos, s.data.pressPosition) >= DragThreshold()) {
      s.eligibleForClick = false;
      if (s.drag) {
        s.dragging = s.data.dragging = true;
        Deliver(s.drag.get(), [&](PointerHandler& h) { h.OnBeginDrag(s.data); });
        // Handing the press to a scroll view or slider lets the button under it go.
        if (s.press.get() != s.drag.get()) {
          Deliver(s.press.get(), [&](PointerHandler& h) { h.OnPointerUp(s.data); });
          s.press.reset();
        }
      }
    }
    if (s.dragging && s.data.delta != Vector2{}) Deliver(s.drag.get(), [&](PointerHandler& h) { h.OnDrag(s.data); });
  }

  if (s.down && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) Release(s, pos);
}

}  // namespace detail

}  // namespace engine
