#pragma once
// Applies the player's table theme to the tiles of the game screen.
//
// TODO: the theme collection and the player record's theme index come with the theme store
// and the player record; until then the index reads -1 and no theme is applied, which is
// what the game does for a player who never chose one.

#include "platform/engine.h"

class ThemesViewController : public engine::Component {
 public:
  int currentThemeIndex = 1;
  void SetStartTheme() {}
};
