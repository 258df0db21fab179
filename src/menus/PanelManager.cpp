/*
 * Destroys the referenced object on OK; an empty reference does nothing.
 */
#include "menus/PanelManager.h"

void PanelManager::OnOkPressed() {
  if (engine::GameObject* obj = thisObject.get()) engine::Object::Destroy(obj);
}
