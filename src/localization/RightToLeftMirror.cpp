/*
 * Applies the mirroring on enable and again on each locale change until disabled.
 */
#include "localization/RightToLeftMirror.h"

#include <cmath>

#include "platform/localization.h"

using namespace engine;

void RightToLeftMirror::OnEnable() {
  Localization::SelectedLocaleChanged().Subscribe(*this, [this](const Locale&) { Apply(); });
  Apply();
}

void RightToLeftMirror::OnDisable() { Localization::SelectedLocaleChanged().Unsubscribe(*this); }

void RightToLeftMirror::Apply() {
  if (!captured_) {
    // Taken once, before anything moves, since later positions may already be mirrored. An empty
    // reference stores 0 to keep the indexes matched.
    for (const auto& p : pieces) leftToRightX_.push_back(p ? p->anchoredPosition.x : 0);
    captured_ = true;
  }
  const bool rtl = Localization::SelectedLocale().rightToLeft;
  for (size_t i = 0; i < pieces.size() && i < leftToRightX_.size(); ++i)
    if (RectTransform* p = pieces[i].get()) p->anchoredPosition.x = rtl ? -leftToRightX_[i] : leftToRightX_[i];
  // The absolute value keeps repeated calls from flipping it back.
  for (const auto& f : flipped)
    if (RectTransform* t = f.get()) t->localScale.x = (rtl ? -1.0f : 1.0f) * std::fabs(t->localScale.x);
}
