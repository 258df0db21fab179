#pragma once
// The main menu's background: the current arena's large picture, or a default one.

#include "platform/engine.h"

class ArenaBackground : public engine::Component {
 public:
  inline static engine::Ref<ArenaBackground> Current;
  engine::Ref<engine::Image> arenaBackground;
  engine::SpriteRef defaultSprite;

  static constexpr const char* kDefaultPicture = "ArenasSprites/default";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateArenaImage(bool isLocked);

 private:
  bool isCurrent_ = false;
};
