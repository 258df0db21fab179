/*
 * Refreshes two localized labels from saved counters, touching a binding only when its number has
 * changed.
 */
#include "progression/RoadCounters.h"

#include "platform/localization.h"
#include "state/PrefsManager.h"

using namespace engine;

namespace {

// A remembered value of -1 makes a first reading of 0 count as a change.
void ShowArg(const Ref<Text>& label, int value, int& shown) {
  if (value == shown) return;
  shown = value;
  if (Text* t = label.get())
    if (auto* binding = t->GetComponent<LocalizedText>()) binding->SetArg("0", value);
}

}  // namespace

void RoadCounters::Update() {
  ShowArg(winsText, PrefsManager::WinsNumber(), shownWins_);
  ShowArg(pointsText, PrefsManager::Ulvaro(), shownPoints_);
}
