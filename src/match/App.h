#pragma once
// The application object. So far it holds the shared assets the match uses: the tile
// template and the emoji pictures. Start-up duties and the rate tables come with the match
// configuration.

#include <vector>

#include "platform/engine.h"

class App : public engine::Singleton<App> {
 public:
  engine::Template rockTemplate;  // builds one tile (an object with a RockView)
  std::vector<engine::SpriteRef> emojis;
  bool mainSceneFromSplash = true;
};
