/*
 * Plays the ButtonClick effect on each value change of a toggle; subscribing in OnEnable and
 * unsubscribing in OnDisable keeps repeated showing from stacking up clicks.
 */
#include "audio/ToggleSFX.h"

#include "audio/SoundResolver.h"

using namespace engine;

// Subscribed while enabled, so a panel shown again still clicks.
void ToggleSFX::OnEnable() {
  if (!toggle) toggle = gameObject().GetComponent<Toggle>();
  if (!toggle) {
    Debug::LogWarning("ToggleSFX: no toggle on " + gameObject().name);
    return;
  }
  toggle->onValueChanged.Subscribe(*this, [](bool) { SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::ButtonClick, 0); });
}

void ToggleSFX::OnDisable() {
  if (toggle) toggle->onValueChanged.Unsubscribe(*this);
}
