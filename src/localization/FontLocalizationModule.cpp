/*
 * Registers a font handler on enable and gives its token back on disable; the handler sets the
 * font on whichever of the two labels exist.
 */
#include "localization/FontLocalizationModule.h"

using namespace engine;

void FontLocalizationModule::OnEnable() {
  registration_ = localizedFont.RegisterChangeHandler(*this, Bind(this, &FontLocalizationModule::FontChanged));
}

void FontLocalizationModule::OnDisable() { LocalizedFont::UnregisterChangeHandler(registration_); }

void FontLocalizationModule::FontChanged(const FontRef& newFont) {
  if (Text* t = uiText.get()) t->font = newFont;
  if (Text* t = textMesh.get()) t->font = newFont;
}
