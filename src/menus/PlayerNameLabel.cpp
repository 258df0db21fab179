/*
 * Each frame it picks the stored name or the localized fallback, sets the reading direction and
 * rewrites changed text.
 */
#include "menus/PlayerNameLabel.h"

#include "platform/localization.h"
#include "state/PrefsManager.h"

using namespace engine;

void PlayerNameLabel::Update() {
  Text* t = nameText.get();
  if (!t) return;
  std::string name = PrefsManager::PlayerName();
  if (name.empty()) name = Localization::Render("MainMenu", "You");
  t->rightToLeft = Localization::SelectedLocale().rightToLeft;
  if (t->text != name) t->text = name;
}
