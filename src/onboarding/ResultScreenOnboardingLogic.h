#pragma once
// The result screen's tutorial: begun after the first win whose results are shown and after
// the first loss; while it is up the result panel ignores touches, and its last button gives
// them back.

#include <string>

#include "progression/IResultOnboarding.h"

class ResultScreenOnboardingLogic : public IResultOnboarding {
 public:
  static inline engine::Ref<ResultScreenOnboardingLogic> Current;

  void Awake() override {
    if (!Current) Current = this;
  }
  void OnDestroy() override {
    if (Current.get() == this) Current.reset();
  }

  bool AlreadyShown(const std::string& stepName) override;
  void BeginWinningOnboarding() override;
  void BeginLoosingOnboarding() override;
  std::string FirstStepName() override;
  void AdvanceOnboarding();
  void HideCurrentOnboardingStep();
  void HideOnboardingStepWithEnableResults(bool isWin);

 private:
  void Begin(const char* step, bool win);
};
