#pragma once
// The application object: start-up duties of the run and the shared assets of the match
// (tile template, pictures, themes, the rate tables).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/GameRate.h"
#include "platform/engine.h"
#include "rewards/ThemeView.h"

class MigrationManager;

class App : public engine::Singleton<App> {
 public:
  engine::Template rockTemplate;  // builds one tile (an object with a RockView)
  engine::SpriteRef defaultAvatar;
  engine::Template flyingCoinsTemplate;
  engine::Template flyingHeartsTemplate;
  bool mainSceneFromSplash = true;
  std::map<std::string, GameRate> roundRates;
  std::map<std::string, GameRate> pointsRates;
  std::map<int, int> unusedIndexMap;
  std::vector<engine::SpriteRef> flags;
  std::shared_ptr<ThemeViewCollection> themes;
  std::vector<engine::SpriteRef> emojis;
  engine::SpriteRef b1;
  engine::SpriteRef b2;
  std::vector<engine::SpriteRef> opponentsAvatars;
  std::vector<engine::SpriteRef> randomOpponentsAvatars;
  engine::Ref<MigrationManager> migrationManager;

  void OnSingletonAwake() override;

  // Opens url in the platform's app store application.
  static void DeepLink(const std::string& url);
};
