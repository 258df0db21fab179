/*
 * Loads the advertisement scene additively and hands its controller the kind and the callback;
 * when no advertisement can start, `done` gets Failed instead.
 */
#include "online/HouseAdPresenter.h"

#include "online/HouseAdController.h"
#include "platform/engine.h"

using namespace engine;
using engine::ads::PlaybackOutcome;

void HouseAdPresenter::Present(ads::AdKind kind, std::function<void(PlaybackOutcome)> done) {
  // A request made while an advertisement shows fails rather than stacking a second scene.
  if (HouseAdController::Current || !SceneRegistry::Has(HouseAdController::kScenePath)) {
    done(PlaybackOutcome::Failed);
    return;
  }
  SceneManager::LoadScene(HouseAdController::kScenePath, LoadSceneMode::Additive)
      .OnCompleted([kind, done = std::move(done)] {
        Scene* scene = SceneManager::GetSceneByPath(HouseAdController::kScenePath);
        HouseAdController* ad = scene ? scene->FindObjectOfType<HouseAdController>() : nullptr;
        if (!ad) {
          done(PlaybackOutcome::Failed);
          return;
        }
        ad->kind = kind;
        ad->onFinished = done;
      });
}
