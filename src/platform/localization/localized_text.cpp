/*
 * Keeps a Text label showing a localized string. Setting the string or an argument, or enabling
 * the component, runs RefreshString, which writes the label's text and direction; locale changes
 * are listened to only between OnEnable and OnDisable.
 */
#include "platform/localization.h"

namespace engine {

void LocalizedText::SetString(LocalizedString string) {
  string_ = std::move(string);
  RefreshString();
}

void LocalizedText::SetArg(const std::string& name, int value) {
  string_.Arg(name, value);
  RefreshString();
}

void LocalizedText::RefreshString() {
  Text* label = target ? target.get() : GetComponent<Text>();
  if (!label || string_.IsEmpty()) return;
  label->text = string_.GetLocalizedString();
  label->rightToLeft = Localization::SelectedLocale().rightToLeft;
}

LocalizedText& BindText(Text& label, LocalizedString string) {
  LocalizedText* binding = label.GetComponent<LocalizedText>();
  if (!binding) {
    binding = &label.gameObject().AddComponent<LocalizedText>();
    // Must come before SetString, which refreshes the target at once. A binding that already
    // exists keeps its target.
    binding->target = label;
  }
  binding->SetString(std::move(string));
  return *binding;
}

void LocalizedText::OnEnable() {
  // Catches up with a change made while it was disabled.
  RefreshString();
  Localization::SelectedLocaleChanged().Subscribe(*this, &LocalizedText::OnLocaleChanged);
}

void LocalizedText::OnDisable() { Localization::SelectedLocaleChanged().Unsubscribe(*this); }

}  // namespace engine
