/*
 * Holds what both tutorials share: the configured steps, their views and the marks in one text
 * field of the player record. EnsureInitialised names the views and loads the marks; the queries
 * that depend on these call it first, so they work before Start too. A shown step passes CanShow,
 * then UpdateOnboardingStepCompletion, which writes the whole list back and uploads it.
 */
#include "onboarding/OnboardingStepsManager.h"

#include "online/PlayFabDataManager.h"

using namespace engine;

namespace {
PlayFabDataManager* Records() { return PlayFabDataManager::Current.get(); }
}  // namespace

bool OnboardingStepsManager::HasRecord() const { return Records() != nullptr; }

void OnboardingStepsManager::LogOnce(const std::string& key, const std::string& line) {
  // The insert succeeds only for a new key, so a query made each frame logs its warning once.
  if (logged_.insert(key).second) Debug::LogWarning(std::string(what_) + ": " + line);
}

void OnboardingStepsManager::EnsureInitialised() {
  if (initialised_) return;
  initialised_ = true;
  const auto& steps = onboardingSteps.onboardingSteps;
  if (steps.size() != onboardingStepBehaviours.size())
    LogOnce("views", std::to_string(steps.size()) + " steps but " + std::to_string(onboardingStepBehaviours.size()) +
                         " pop-up views; the steps without a view are never shown");
  // Steps and views are paired by position up to the shorter list: with 3 steps and 2 views the
  // third step has none. Init also gives the view its step name, which ViewFor searches by.
  for (std::size_t i = 0; i < onboardingStepBehaviours.size() && i < steps.size(); ++i)
    if (OnboardingStepBehaviour* view = onboardingStepBehaviours[i].get()) view->Init(steps[i], steps[i].textToShow);

  PlayFabDataManager* records = Records();
  if (!records) {
    LogOnce("record", "no player record; the tutorial stays hidden");
    *data_ = OnboardingCompletionData::Fresh(onboardingSteps.Names());
    return;
  }
  // field_ points to the record's member that belongs to this tutorial. An empty text is a player
  // without marks, who gets a fresh list stored right away.
  if ((records->playFabData.*field_).empty()) {
    *data_ = OnboardingCompletionData::Fresh(onboardingSteps.Names());
    SeralizeToPrefsManager();
    return;
  }
  DeSeralizeFromPrefsManager();
}

OnboardingCompletionData OnboardingStepsManager::DeSeralizeFromPrefsManager() {
  PlayFabDataManager* records = Records();
  // Without a record the text is empty, which FromJson refuses, so the marks start afresh.
  const std::string text = records ? records->playFabData.*field_ : std::string();
  std::optional<OnboardingCompletionData> read = OnboardingCompletionData::FromJson(text);
  if (!read) {
    LogOnce("unreadable", "the stored tutorial record is unreadable; the tutorial starts again");
    read = OnboardingCompletionData{};
  }
  *data_ = std::move(*read);
  // After an unreadable record the list is empty, so any configured step counts as a change and
  // the repaired list is stored.
  if (data_->MatchSteps(onboardingSteps.Names())) {
    LogOnce("mismatch", "the stored tutorial record does not match the steps; marks are kept by name and new steps "
                        "start unshown");
    if (records) SeralizeToPrefsManager();
  }
  return *data_;
}

void OnboardingStepsManager::SeralizeToPrefsManager() {
  PlayFabDataManager* records = Records();
  if (!records) return;
  records->playFabData.*field_ = data_->ToJson();
  records->UploadPlayFabData();
}

bool OnboardingStepsManager::IsShown(const std::string& stepName) {
  EnsureInitialised();
  // True here means that there is no point in asking for the step: it was shown or it cannot be
  // shown. Callers that wait for an unshown step would otherwise try it forever.
  if (!HasRecord()) return true;
  const OnboardingStepCompletionData* entry = data_->Find(stepName);
  if (!entry) {
    LogOnce("entry:" + stepName, "no step \"" + stepName + "\" in the tutorial record; it counts as shown");
    return true;
  }
  if (!entry->status && !ViewFor(stepName)) {
    LogOnce("view:" + stepName, "step \"" + stepName + "\" has no pop-up view; it counts as shown");
    return true;
  }
  return entry->status;
}

std::string OnboardingStepsManager::FirstStepName() {
  EnsureInitialised();
  return data_->stepsCompleted.empty() ? std::string() : data_->stepsCompleted.front().name;
}

OnboardingStepBehaviour* OnboardingStepsManager::ViewFor(const std::string& stepName) {
  for (const auto& v : onboardingStepBehaviours)
    if (v && v->myStep.stepName == stepName) return v.get();
  return nullptr;
}

// With three steps, a current index of 1 gives the step at 2, while 2 gives an empty name because
// 2 + 1 reaches the size. No current step gives -1 and also ends empty.
std::string OnboardingStepsManager::NextStepName() {
  const OnboardingStepBehaviour* view = currentStep.get();
  const int i = view ? onboardingSteps.IndexOf(view->myStep.stepName) : -1;
  if (i < 0 || i + 1 >= static_cast<int>(onboardingSteps.onboardingSteps.size())) {
    LogOnce("advance", "no step follows the current one; nothing more is shown");
    return {};
  }
  return onboardingSteps.onboardingSteps[i + 1].stepName;
}

// The marks play no part here, so a step can be shown again; callers that want it once ask IsShown
// first.
bool OnboardingStepsManager::CanShow(const std::string& id) {
  EnsureInitialised();
  if (!HasRecord()) return false;
  if (!ViewFor(id)) {
    LogOnce("view:" + id, "step \"" + id + "\" has no pop-up view; it is not shown");
    return false;
  }
  return true;
}

// Called when the step is asked for, before its pop-up is up, so a step cut short by leaving the
// screen still counts as shown.
void OnboardingStepsManager::UpdateOnboardingStepCompletion(const std::string& id) {
  if (!data_->Mark(id)) {
    // A view whose step the record lacks: give it its entry rather than lose the mark.
    data_->stepsCompleted.push_back({id, true});
  }
  SeralizeToPrefsManager();
}

// Views that are already hidden are included, and Hide stops a show still under way.
void OnboardingStepsManager::HideAllViews(float duration) {
  for (const auto& v : onboardingStepBehaviours)
    if (v) v->Hide(duration);
}

Tween OnboardingStepsManager::FadeDimmer(Image& dimmer, float alpha, float duration) {
  // An earlier fade on the same image would go on changing its alpha against the new one.
  DOTween::Kill(dimmer);
  return DOFade(dimmer, alpha, duration);
}
