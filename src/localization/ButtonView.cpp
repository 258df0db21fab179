/*
 * Shows one of two images, using the on image's enabled flag as the only state.
 */
#include "localization/ButtonView.h"

void ButtonView::SwitchState() {
  engine::Image* on = onImage.get();
  if (!on) return;
  // Must come before the on image flips, since it copies that image's old state.
  if (engine::Image* off = offImage.get()) off->SetEnabled(on->enabled());
  on->SetEnabled(!on->enabled());
}

void ButtonView::SwitchState(bool state) {
  if (engine::Image* on = onImage.get()) on->SetEnabled(state);
  if (engine::Image* off = offImage.get()) off->SetEnabled(!state);
}

bool ButtonView::IsOn() const { return onImage && onImage->enabled(); }
