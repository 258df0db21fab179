#pragma once
// Puts the selected locale's font on its label(s), now and after every change of locale,
// while enabled; a module enabled later catches up when it registers.

#include "platform/engine.h"
#include "platform/localization.h"

class FontLocalizationModule : public engine::Component {
 public:
  engine::LocalizedFont localizedFont;
  engine::Ref<engine::Text> uiText;
  engine::Ref<engine::Text> textMesh;  // a world-space label; ours are the same Text

  void OnEnable() override;
  void OnDisable() override;
  void FontChanged(const engine::FontRef& newFont);

 private:
  engine::EventToken registration_ = 0;
};
