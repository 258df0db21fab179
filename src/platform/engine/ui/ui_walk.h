#pragma once
// Shared walk over the scenes' objects in draw order, with the groups' state carried down.
// Drawing, UI raycasts and touch picking all read the same order.

#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/ui.h"

namespace engine::uiwalk {

struct Node {
  GameObject* object = nullptr;
  float alpha = 1;            // product of the groups' alpha
  bool blocksRaycasts = true; // every group above lets rays stop here
  bool interactable = true;
};

// Active objects in draw order: canvases by sortingOrder (root and overriding ones; ties by
// scene order, then hierarchy), hierarchy order inside a canvas. Objects outside any
// canvas come first, and only when asked for.
// Returns how many objects it went through (switched-off children are never reached).
std::size_t Walk(const std::vector<Scene*>& scenes, std::vector<Node>& out, bool includeOutsideCanvas);

// The persistent scene, then the loaded scenes in load order (the order frames draw in).
std::vector<Scene*> LiveScenes();

// Group state of one object, walking up its parents.
bool GroupsInteractable(const GameObject& obj);
bool GroupsBlockRaycasts(const GameObject& obj);
float GroupsAlpha(const GameObject& obj);

}  // namespace engine::uiwalk
