#pragma once
// One segment of the fortune wheel, set with the scene: its id carries its prize in coins
// (the digits of "coins250"), its picture and label, and the light that runs over it as the
// wheel comes into view.

#include <string>

#include "platform/engine.h"

class WheelItem {
 public:
  std::string id;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Animator> appearFX;  // state "Highlight appear"
  engine::Event<> OnChoosen;               // the wheel stopped on this segment

  const std::string& Id() const { return id; }
  engine::Image* Image() const { return image.get(); }
  engine::Text* Text() const { return text.get(); }
  engine::Animator* AppearFX() const { return appearFX.get(); }

  // The number the id's decimal digits form; 0 when there are none or it does not fit an int.
  static int PrizeOf(const std::string& id);
};
