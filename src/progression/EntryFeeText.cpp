/*
 * Binds the label on its own object once, at start, with a fixed fee.
 */
#include "progression/EntryFeeText.h"

#include "platform/localization.h"

using namespace engine;

void EntryFeeText::Start() {
  const int fee = 0;
  if (Text* label = GetComponent<Text>()) BindText(*label, LocalizedString("Menus", "Entry Fee").Arg("0", fee));
}
