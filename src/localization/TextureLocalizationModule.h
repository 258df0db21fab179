#pragma once
// Shows the selected locale's picture on the image of its object, now and after every
// change of locale, while enabled.

#include "platform/engine.h"
#include "platform/localization.h"

class TextureLocalizationModule : public engine::Component {
 public:
  engine::LocalizedTexture localizedTexture;
  engine::Ref<engine::Image> image;  // found on this object when enabled

  void OnEnable() override;
  void OnDisable() override;
  void TextureChanged(const engine::SpriteRef& newTexture);

 private:
  engine::EventToken registration_ = 0;
};
