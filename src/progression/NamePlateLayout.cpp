/*
 * Checks every frame which spot the name belongs in, and writes the position only when it differs.
 */
#include "progression/NamePlateLayout.h"

using namespace engine;

void NamePlateLayout::LateUpdate() {
  if (!name) return;
  const bool flagShown = flag && flag->enabled() && flag->sprite;
  const Vector2 at = flagShown ? nameBesideFlag : nameAlone;
  if (name->anchoredPosition.x != at.x || name->anchoredPosition.y != at.y) name->anchoredPosition = at;
}
