/*
 * Follows the strip by polling: Update looks up the active panel's index and calls Show when it
 * differs from shown_. Show moves the plate and tweens icons from rest positions recorded once.
 */
#include "menus/TabBarView.h"

#include "menus/MenuTabsController.h"
#include "menus/UIPanel.h"
#include "platform/tween.h"

using namespace engine;

void TabBarView::Update() {
  const MenuTabsController* tabs = strip.get();
  if (!tabs) return;
  int index = -1;
  for (size_t i = 0; i < tabs->panels.size(); ++i)
    if (tabs->panels[i].get() && tabs->panels[i] == tabs->currentActivePanel) index = static_cast<int>(i);
  // No active panel leaves the bar as it was. shown_ starts at -1, so the first display is placed
  // with zero duration and later ones slide.
  if (index < 0 || index == shown_) return;
  Show(index, shown_ >= 0);
  shown_ = index;
}

void TabBarView::Show(int index, bool animate) {
  // Recorded before the first lift. With a rest y of 10 and a lift of 26 the active icon goes to
  // 36 and returns to 10; measuring again while lifted would make it climb to 62.
  if (iconRest_.empty())
    for (const auto& icon : icons) iconRest_.push_back(icon ? icon->anchoredPosition : Vector2{});
  const float duration = animate ? moveDuration : 0.0f;
  if (RectTransform* plate = highlight.get()) {
    if (index < static_cast<int>(icons.size()) && icons[index]) {
      // Ends a slide still running, so quick tab changes do not leave two tweens pulling at the
      // plate.
      DOTween::Kill(*plate);
      DOAnchorPosX(*plate, icons[index]->parent()->anchoredPosition.x, duration).SetEase(Ease::OutBack, 1.2f);
    }
  }
  for (size_t i = 0; i < icons.size(); ++i) {
    RectTransform* icon = icons[i].get();
    if (!icon) continue;
    const bool active = static_cast<int>(i) == index;
    DOTween::Kill(*icon);
    const Vector2 rest = iconRest_[i];
    DOAnchorPos(*icon, active ? Vector2{rest.x, rest.y + lift} : rest, duration).SetEase(Ease::OutBack, 1.2f);
    DOScale(*icon, active ? activeScale : 1.0f, duration).SetEase(Ease::OutBack, 1.2f);
    if (i < captions.size())
      if (Text* caption = captions[i].get())
        caption->color = active ? Color::FromHex(0xFFE9A3) : Color::FromHex(0xAEB7E0);
  }
}
