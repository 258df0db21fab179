/*
 * Turns the base item's visibility callbacks into SetActive and SetEnabled calls on the listed
 * targets; Switch decides from ItemVisibility, not from which callback ran.
 */
#include "kit/ScrollRectContentItem.h"

namespace ZelboHelpers {

void ScrollRectContentItem::OnItemBecomeVisible() {
  BaseScrollRectContentItem::OnItemBecomeVisible();
  Switch();
}

void ScrollRectContentItem::OnItemBecomeInvisible() {
  BaseScrollRectContentItem::OnItemBecomeInvisible();
  Switch();
}

void ScrollRectContentItem::Switch() {
  // Until a visibility is known, the targets keep whatever state they had.
  if (ItemVisibility == ScrollRectContentVisibility::Undefined) return;
  const bool on = ItemVisibility == ScrollRectContentVisibility::Visible;
  for (auto& target : cullingTargetObjects)
    if (engine::GameObject* o = target.get()) o->SetActive(on);
  for (auto& script : cullingTargetScripts)
    if (engine::Component* c = script.get()) c->SetEnabled(on);
}

}  // namespace ZelboHelpers
