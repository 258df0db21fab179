#include "kit/BackKeyButton.h"

namespace ZelboHelpers {

using namespace engine;

void BackKeyButton::Press() {
  Button* b = button.get();
  if (!b || !b->gameObject().activeInHierarchy() || !b->IsInteractable()) return;
  b->onClick.Invoke();
}

BackKeyButton* BackKeyButton::Of(const std::string& path) {
  Scene* scene = SceneManager::GetSceneByPath(path);
  return scene ? scene->FindObjectOfType<BackKeyButton>() : nullptr;
}

}  // namespace ZelboHelpers
