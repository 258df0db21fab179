#pragma once
// The frame the small overlays share: a dark veil over what lies below, a card that slides
// in from above with the menu animator, and a title across the card's top.

#include <string>

#include "platform/engine.h"
#include "scenes/kit/ScreenKit.h"

class MenuAnimation;
namespace ZelboHelpers {
class NavigationController;
}

namespace scenes {

struct DialogFrame {
  engine::GameObject& root;
  engine::RectTransform* card;   // children are placed from the card's top left
  engine::Vector2 cardSize;
  float cardTop;                 // the card's top edge on the screen
  MenuAnimation& animation;
  ZelboHelpers::NavigationController& navigation;
};

DialogFrame BuildDialogFrame(engine::Scene& scene, const std::string& name, int sortingOrder, float cardY,
                             engine::Vector2 cardSize, const char* titleEntry, const char* titleTable = "Settings");

// A row with an icon and a caption and a switch at its far end; returns the switch. Rows
// read from the right in Arabic, also after a switch of language with the screen open.
engine::Toggle& SwitchRow(engine::Scene& scene, const DialogFrame& frame, const std::string& name, float y,
                          const char* icon, const char* caption);
// A row that is one big button, with an icon and a caption.
engine::Button& LinkRow(engine::Scene& scene, const DialogFrame& frame, const std::string& name, float y,
                        const char* icon, const char* caption);

}  // namespace scenes
