#include "menus/MenuTabsController.h"

#include "platform/localization.h"

#include "menus/MenuRequests.h"
#include "menus/UIPanel.h"

using namespace engine;

void MenuTabsController::Awake() {
  // The first controller to wake keeps the place; a later one does not take it over while the
  // first is there.
  if (!Current) Current = this;
  for (const auto& p : panels)
    if (UIPanel* panel = p.get()) panel->Init(*this);
  if (panels.size() > kHomePanel) SwitchPanel(panels[kHomePanel].get());
}

void MenuTabsController::OnEnable() {
  // Screens outside the menu (the arenas) ask for a panel this way.
  MenuRequests::SwitchPanel.Subscribe(*this, [this](int index, bool unlock) {
    if (index >= 0 && index < static_cast<int>(panels.size())) SwitchPanel(panels[index].get(), unlock);
  });
}

void MenuTabsController::OnDisable() { MenuRequests::SwitchPanel.Unsubscribe(*this); }

// Stops a running slide so that it does not go on moving panels after this component is gone.
void MenuTabsController::OnDestroy() { slide_.Kill(); }

int MenuTabsController::IndexOf(const UIPanel* panel) const {
  if (!panel) return -1;
  for (size_t i = 0; i < panels.size(); ++i)
    if (panels[i].get() == panel) return static_cast<int>(i);
  return -1;
}

void MenuTabsController::SwitchPanel(UIPanel* newPanel) { SwitchPanel(newPanel, false); }

void MenuTabsController::SwitchPanel(UIPanel* newPanel, bool unlock) {
  const int k = IndexOf(newPanel);
  if (k < 0 || k == currentPanelIndex) return;
  const RectTransform* container = panelContainer.get();
  const float w = container ? container->rect().width : 0;
  const float reading = Localization::SelectedLocale().rightToLeft ? -1.0f : 1.0f;

  if (k == kArenasPanel && scrollArenaList) scrollArenaList(unlock);

  // A slide still running is left where it is; the new one starts from there.
  slide_.Kill();
  slide_ = DOTween::Sequence();
  for (size_t i = 0; i < panels.size(); ++i) {
    UIPanel* panel = panels[i].get();
    RectTransform* rect = panel ? panel->rectTransform.get() : nullptr;
    if (!rect) continue;
    // Right-to-left reading lays the strip out from the right (see RightToLeftLayout).
    const float target = reading * w * static_cast<float>(static_cast<int>(i) - k);
    slide_.Join(DOLocalMoveX(*rect, target, slideDuration).SetEase(easing));
  }
  slide_.OnComplete(Bind(this, [k](MenuTabsController& self) { self.currentPanelIndex = k; }));
  slide_.SetTarget(*this);
  currentActivePanel = newPanel;
}
