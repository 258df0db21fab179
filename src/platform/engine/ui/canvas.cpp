// Canvases, groups and the draw-order walk: what is drawn, in which order, and what a ray
// under the pointer hits first.

#include <algorithm>
#include <climits>

#include "platform/engine/internal.h"
#include "platform/engine/render.h"
#include "platform/engine/ui/ui_walk.h"

namespace engine {

namespace {

// Looks only at this object, not its parents, and returns the first live, enabled canvas, or null
// when there is none.
Canvas* EnabledCanvas(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !canvas->IsDestroyed() && canvas->enabled())
      return canvas;
  return nullptr;
}

// True when at least one canvas here is switched off, even if another on the same object is on.
// Visit therefore checks EnabledCanvas as well before it hides the subtree.
bool HasDisabledCanvas(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !canvas->IsDestroyed() && !canvas->enabled())
      return true;
  return false;
}

// Visits the enabled groups of one object and of its parents, nearest first, stopping after
// one that ignores the groups above it.
template <class F>
void ForEachGroupUp(const GameObject& obj, F&& f) {
  for (const RectTransform* t = &obj.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject().components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->enabled()) continue;
      f(*g);
      // The flag is acted on only after the object's whole component list, so further groups on
      // the same object still count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

// Nodes that share one sorting canvas, in hierarchy order. Whole batches are sorted, so nodes of
// two batches never interleave.
struct Batch {
  int order;
  std::size_t seq;
  std::vector<uiwalk::Node> nodes;
};

// Depth-first walk that files each visited object under a batch. Batches are passed by index
// because push_back may move the vector's elements during the recursion.
struct Walker {
  std::vector<Batch> batches;
  bool includeOutside;
  std::size_t visited = 0;

  // A batch of -1 means no enabled canvas lies above. The state is taken by value, so what one
  // child's groups change is not seen by its siblings.
  void Visit(GameObject& obj, int batch, uiwalk::Node state) {
    ++visited;
    if (obj.IsDestroyed() || !obj.activeSelf()) return;
    // A switched-off canvas hides all it holds.
    if (HasDisabledCanvas(obj) && !EnabledCanvas(obj)) return;
    // A nested canvas without overrideSorting stays in its parent's batch and its sortingOrder is
    // ignored: order 9 under a parent of order 5 draws with the 5.
    if (Canvas* canvas = EnabledCanvas(obj); canvas && (batch < 0 || canvas->overrideSorting)) {
      batches.push_back({canvas->sortingOrder, batches.size(), {}});
      batch = static_cast<int>(batches.size()) - 1;
    }
    for (const auto& c : obj.components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->enabled()) continue;
      // Such a group replaces what was inherited instead of combining with it: with 0.5 inherited
      // and a group alpha of 0.8 the result is 0.8, otherwise 0.4.
      if (g->ignoreParentGroups) {
        state.alpha = g->alpha;
        state.blocksRaycasts = g->blocksRaycasts;
        state.interactable = g->interactable;
      } else {
        state.alpha *= g->alpha;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        state.interactable = state.interactable && g->interactable;
      }
    }
    // The object is stored before its children are visited, so a parent draws beneath them.
    state.object = &obj;
    if (batch >= 0) {
      batches[batch].nodes.push_back(state);
    } else if (includeOutside) {
      batches[0].nodes.push_back(state);
    }
    for (RectTransform* child : obj.transform().activeChildren()) Visit(child->gameObject(), batch, state);
  }
};

}  // namespace

namespace uiwalk {

// Appends to out without clearing it. The return value counts the objects reached, including those
// that give no node.
std::size_t Walk(const std::vector<Scene*>& scenes, std::vector<Node>& out, bool includeOutsideCanvas) {
  Walker w;
  w.includeOutside = includeOutsideCanvas;
  // Batch 0 holds what lies outside every canvas; it sorts below all canvases.
  w.batches.push_back({INT_MIN, 0, {}});
  for (Scene* scene : scenes) {
    if (!scene) continue;
    for (const auto& root : scene->rootObjects()) w.Visit(*root, -1, Node{});
  }
  // Batch 0 must stay first even against a canvas at INT_MIN.
  std::stable_sort(w.batches.begin() + 1, w.batches.end(),
                   [](const Batch& a, const Batch& b) { return a.order < b.order; });
  // After this the last node is the topmost one; RaycastUI depends on that when it reads the list
  // backwards.
  for (auto& b : w.batches) out.insert(out.end(), b.nodes.begin(), b.nodes.end());
  return w.visited;
}

std::vector<Scene*> LiveScenes() {
  // The same order the frame draws in: the persistent scene, then the loaded ones.
  std::vector<Scene*> scenes{&SceneManager::PersistentScene()};
  // The persistent scene is already first, and a second entry would walk and draw it twice.
  for (Scene* s : SceneManager::LoadedScenes())
    if (s != scenes.front()) scenes.push_back(s);
  return scenes;
}

// The object's own groups count too, and with no groups at all the answer is true.
bool GroupsInteractable(const GameObject& obj) {
  bool ok = true;
  ForEachGroupUp(obj, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool GroupsBlockRaycasts(const GameObject& obj) {
  bool ok = true;
  ForEachGroupUp(obj, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

// Nested groups multiply: two at 0.5 give 0.25.
float GroupsAlpha(const GameObject& obj) {
  float a = 1;
  ForEachGroupUp(obj, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

}  // namespace uiwalk

// Switched-off canvases above do not count, so the answer can change when an ancestor is enabled
// or disabled.
bool Canvas::isRootCanvas() const {
  for (const RectTransform* t = transform().parent(); t; t = t->parent())
    if (EnabledCanvas(t->gameObject())) return false;
  return true;
}

// Passes the question to the nearest enabled canvas above, which does the same, until one
// overrides sorting or has no enabled canvas over it.
Canvas* Canvas::rootSortingCanvas() {
  if (overrideSorting) return this;
  for (const RectTransform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = EnabledCanvas(t->gameObject())) return c->rootSortingCanvas();
  return this;
}

// The point is brought into local space first, since rect() is expressed there and not in canvas
// space.
bool Graphic::Raycast(Vector2 world) const {
  const Vector2 local = transform().InverseTransformPoint(world);
  return transform().rect().Contains(local);
}

float Graphic::EffectiveAlpha() const { return color.a * uiwalk::GroupsAlpha(gameObject()); }

// Walks the hierarchy afresh on each call. Objects outside every canvas are left out of the walk
// and cannot be hit.
GameObject* RaycastUI(Vector2 world) {
  std::vector<uiwalk::Node> nodes;
  uiwalk::Walk(uiwalk::LiveScenes(), nodes, false);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    // Such an object lets the ray through to whatever lies beneath it.
    if (!it->blocksRaycasts) continue;
    for (const auto& c : it->object->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || g->IsDestroyed() || !g->enabled() || !g->raycastTarget) continue;
      // Alpha does not matter: a clear full-screen image is how screens swallow touches.
      if (g->Raycast(world)) return it->object;
    }
  }
  return nullptr;
}

namespace detail {

// Turns the walk into draw items, keeping its back-to-front order, and returns the walk's count of
// visited objects.
std::size_t CollectDraws(const std::vector<Scene*>& scenes, DrawList& out) {
  std::vector<uiwalk::Node> nodes;
  const std::size_t visited = uiwalk::Walk(scenes, nodes, false);
  for (const auto& n : nodes) {
    // This is the groups' alpha alone; each graphic's own alpha is multiplied in below.
    if (n.alpha <= 0) continue;
    bool haveMatrix = false;
    DrawItem base;
    for (const auto& c : n.object->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || g->IsDestroyed() || !g->enabled()) continue;
      Color color = g->color;
      color.a *= n.alpha;
      if (color.a <= 0) continue;
      // The matrix and rectangle are fetched once per object, and only when some graphic on it is
      // visible.
      if (!haveMatrix) {
        base.world = n.object->transform().localToWorld();
        base.rect = n.object->transform().rect();
        haveMatrix = true;
      }
      DrawItem item = base;
      item.color = color;
      item.margins = g->margins;
      if (auto* image = dynamic_cast<Image*>(g)) {
        // Only Filled images use fillAmount to decide this; a Simple image with amount 0 still
        // draws.
        if (image->type == Image::Type::Filled && image->fillAmount <= 0) continue;
        item.kind = DrawItem::Kind::Image;
        item.sprite = image->sprite.get();
        item.image = {image->type, image->fillMethod, image->fillOrigin, Mathf::Clamp01(image->fillAmount),
                      image->fillClockwise, image->preserveAspect};
      } else if (auto* text = dynamic_cast<Text*>(g)) {
        if (text->text.empty()) continue;
        item.kind = DrawItem::Kind::Text;
        item.text = text;
      } else {
        // Any other graphic draws as its coloured rectangle.
        item.kind = DrawItem::Kind::Image;
      }
      out.items.push_back(item);
    }
  }
  return visited;
}

}  // namespace detail

}  // namespace engine
