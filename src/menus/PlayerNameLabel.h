#pragma once
// Keeps a label showing the player's stored name, so a name changed in the profile shows
// as soon as the menu is back; a player with no name yet reads as the table's "You".

#include "platform/engine.h"

class PlayerNameLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> nameText;

  void Update() override;
};
