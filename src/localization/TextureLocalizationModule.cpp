/*
 * Looks up the image before registering, because a picture delivered during registration would
 * otherwise have nowhere to go; disabling hands the token back.
 */
#include "localization/TextureLocalizationModule.h"

using namespace engine;

void TextureLocalizationModule::OnEnable() {
  image = GetComponent<Image>();
  registration_ =
      localizedTexture.RegisterChangeHandler(*this, Bind(this, &TextureLocalizationModule::TextureChanged));
}

void TextureLocalizationModule::OnDisable() { LocalizedTexture::UnregisterChangeHandler(registration_); }

void TextureLocalizationModule::TextureChanged(const SpriteRef& newTexture) {
  if (Image* i = image.get()) i->sprite = newTexture;
}
