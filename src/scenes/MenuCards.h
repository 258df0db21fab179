#pragma once
// The card a main-menu panel shows while what it opens is on its way: the panel's emblem
// over soft rays, its title on a banner and a line of what is coming.

#include <string>

#include "platform/engine.h"

namespace scenes {

struct ComingSoonCard {
  std::string icon;       // picture path
  std::string titleEntry; // entries of the "MainMenu" table
  std::string lineEntry;
};

void BuildComingSoonCard(engine::Scene& scene, engine::RectTransform* panel, const ComingSoonCard& card);

}  // namespace scenes
