#include "localization/RightToLeftLayout.h"

#include "platform/localization.h"

using namespace engine;

namespace {

TextAnchor Mirrored(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: return TextAnchor::UpperRight;
    case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft: return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight: return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft: return TextAnchor::LowerRight;
    case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
    default: return a;
  }
}

}  // namespace

void RightToLeftLayout::OnEnable() {
  Localization::SelectedLocaleChanged().Subscribe(*this, [this](const Locale&) { Apply(); });
  Apply();
}

void RightToLeftLayout::OnDisable() { Localization::SelectedLocaleChanged().Unsubscribe(*this); }

void RightToLeftLayout::LateUpdate() {
  // New rows and cards appear in right-to-left reading too.
  if (rightToLeft_) Walk(transform(), true);
}

void RightToLeftLayout::Apply() {
  rightToLeft_ = Localization::SelectedLocale().rightToLeft;
  Walk(transform(), rightToLeft_);
  if (!rightToLeft_) mirrored_.clear();
}

void RightToLeftLayout::Walk(RectTransform& t, bool rightToLeft) {
  for (RectTransform* child : t.children()) {
    if (!child || child->gameObject().GetComponent<KeepLeftToRight>()) continue;
    auto it = mirrored_.find(child);
    const bool isMirrored = it != mirrored_.end() && it->second.get() == child;
    if (isMirrored != rightToLeft) {
      Mirror(*child);
      if (rightToLeft) mirrored_[child] = Ref<RectTransform>(*child);
      else mirrored_.erase(child);
    }
    Walk(*child, rightToLeft);
  }
}

void RightToLeftLayout::Mirror(RectTransform& t) {
  const float minX = t.anchorMin.x, maxX = t.anchorMax.x;
  t.anchorMin.x = 1 - maxX;
  t.anchorMax.x = 1 - minX;
  t.pivot.x = 1 - t.pivot.x;
  t.anchoredPosition.x = -t.anchoredPosition.x;
  // A piece turned one way turns the other way in the mirror.
  t.localEulerAngles.z = -t.localEulerAngles.z;
  GameObject& obj = t.gameObject();
  if (Image* img = obj.GetComponent<Image>())
    if (img->fillMethod == Image::FillMethod::Horizontal) img->fillOrigin = img->fillOrigin == 0 ? 1 : 0;
  if (Text* text = obj.GetComponent<Text>()) text->alignment = Mirrored(text->alignment);
}
