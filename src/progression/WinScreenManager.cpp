#include "progression/WinScreenManager.h"

#include "kit/Scenes.h"
#include "match/GameSetting.h"
#include "online/PlayFabDataManager.h"
#include "progression/ResultFlow.h"
#include "state/PrefsManager.h"

using namespace engine;
using ZelboHelpers::Scenes;

void WinScreenManager::Start() {
  playerList = ResultFlow::GameSeats("Win screen");
  IsWin();
}

void WinScreenManager::IsWin() {
  if (ResultFlow::HumanWon(playerList)) BookWin();
  else BookLoss();
  LoadNextScenes();
}

void WinScreenManager::BookWin() {
  PrefsManager::levelnum(PrefsManager::levelnum() + 1);
  PrefsManager::WinsNumber(PrefsManager::WinsNumber() + 1);
  PrefsManager::DefeatsNumber(0);
  ResultFlow::LogEvent("Win", "Win", "ProgressComplete");
  ResultFlow::ReportToRanks(true);

  if (GameSetting::Instance()->freePlay) {
    // A free game is played for itself: the streak neither steps nor waits for a gift.
    ResultFlow::PlayEffect(ResultFlow::Effect::Win);
  } else if (PlayFabDataManager* m = ResultFlow::Records("Win screen")) {
    PlayFabData& record = m->playFabData;
    if (record.CurrentWinsNumber >= kStreakLength) {
      // A completed streak whose mega gift has not been opened yet: the streak stays
      // complete (and is not counted twice) until the main menu pays it out.
      Debug::LogWarning("Win screen: the streak is already complete; it waits for its mega gift");
      ResultFlow::PlayEffect(ResultFlow::Effect::Win);
      m->UploadPlayFabData();
    } else if (++record.CurrentWinsNumber == kStreakLength) {
      // Saves the record with the new streak as well (posted when connected, local otherwise).
      m->UpdatePlayerStreak(record.UlvaroStreaks + 1);
      ResultFlow::PlayEffect(ResultFlow::Effect::StreakWin);
    } else {
      ResultFlow::PlayEffect(ResultFlow::Effect::Win);
      m->UploadPlayFabData();
    }
  }
  if (GameObject* w = winScreen.get()) w->SetActive(true);
  if (GameObject* l = looseScreen.get()) l->SetActive(false);
}

void WinScreenManager::BookLoss() {
  if (GameObject* l = looseScreen.get()) l->SetActive(true);
  if (GameObject* w = winScreen.get()) w->SetActive(false);
  ResultFlow::PlayEffect(ResultFlow::Effect::Lose);
  PrefsManager::DefeatsNumber(PrefsManager::DefeatsNumber() + 1);
  ResultFlow::LogEvent("Lose", "Lose", "ProgressFailed");
  ResultFlow::ReportToRanks(false);
}

void WinScreenManager::LoadNextScenes() {
  waitAndStartanimation(kFadeAfter);
  NextLevel(kNextScreenAfter);
  waitAndUnload(kUnloadAfter);
}

void WinScreenManager::NextLevel(float Waittime) { StartCoroutine(NextLevelRoutine(Waittime)); }
void WinScreenManager::waitAndUnload(float Waittime) { StartCoroutine(UnloadRoutine(Waittime)); }
void WinScreenManager::waitAndStartanimation(float Waittime) { StartCoroutine(FadeRoutine(Waittime)); }

Routine WinScreenManager::FadeRoutine(float waitTime) {
  co_await WaitForSeconds(waitTime);
  if (CanvasGroup* g = Main.get()) DOFade(*g, 0, kFadeDuration);
}

Routine WinScreenManager::NextLevelRoutine(float waitTime) {
  co_await WaitForSeconds(waitTime);
  bool megaGift = false;
  if (GameSetting::Instance()->freePlay) {
    // A gift already due waits for the next visit to the menu.
  } else if (PlayFabDataManager* m = ResultFlow::Records("Win screen")) {
    PlayFabData& record = m->playFabData;
    // A gift already due stays due until the menu opens it, whatever this game's outcome:
    // a completed streak is never put in danger by the games played before it is paid.
    megaGift = record.CurrentWinsNumber == kStreakLength || record.MegaGift;
    if (record.MegaGift != megaGift) {
      record.MegaGift = megaGift;
      m->UploadPlayFabData();
    }
  }
  if (megaGift) SceneManager::LoadScene(Scenes::MainModule_MainMenu, LoadSceneMode::Single);
  else SceneManager::LoadScene(Scenes::AdditiveMenus_05Game_Result, LoadSceneMode::Additive);
}

Routine WinScreenManager::UnloadRoutine(float waitTime) {
  co_await WaitForSeconds(waitTime);
  SceneManager::UnloadSceneAsync(Scenes::AdditiveMenus_05Game_WinScreen);
}
