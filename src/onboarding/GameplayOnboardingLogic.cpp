#include "onboarding/GameplayOnboardingLogic.h"

#include "match/GameModuleController.h"
#include "onboarding/OnboardingManager.h"

void GameplayOnboardingLogic::Start() {
  if (!gameModuleController) gameModuleController = GameModuleController::Instance.get();
  if (GameModuleController* driver = gameModuleController.get())
    driver->OnRocksFinishedDistributing.Subscribe(*this, &GameplayOnboardingLogic::RocksFinishedDistributing);
}

void GameplayOnboardingLogic::RocksFinishedDistributing() {
  if (!gameModuleController) gameModuleController = GameModuleController::Instance.get();
  if (gameModuleController) gameModuleController->ReadyToStartGame();
}

bool GameplayOnboardingLogic::AlreadyShown(const std::string& stepName) const {
  OnboardingManager* manager = OnboardingManager::Current.get();
  return manager && manager->IsShown(stepName);
}

void GameplayOnboardingLogic::ShowNoMatchingRocks() {
  if (OnboardingManager* manager = OnboardingManager::Current.get()) manager->ShowOnboardingStep("NoRock", false);
}
