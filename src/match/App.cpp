#include "match/App.h"

#include "kit/NavigationController.h"
#include "match/GameSetting.h"
#include "match/RateTables.h"
#include "match/RoundController.h"
#include "progression/AvatarDataContainer.h"
#include "progression/OpponentGenericData.h"
#include "state/MigrationManager.h"
#include "state/PrefsManager.h"

using namespace engine;

void App::OnSingletonAwake() {
  roundRates = RateTables::roundRates();
  pointsRates = RateTables::pointsRates();

  OpponentGenericData::Instance()->OpponentInitialize();
  // The engine logs from the start; programs that want quiet (the simulator) turn the echo off.
  Application::targetFrameRate = 60;
  Screen::sleepTimeout = -1;
  ZelboHelpers::NavigationController::defaultTransitionType = ZelboHelpers::NavigationController::TransitionType::None;
  GameSetting::Instance()->Initialize();
  RoundController::Instance()->Initialize();

  if (!themes) themes = ThemeViewCollection::Load();
  if (!defaultAvatar) defaultAvatar = AvatarDataContainer::GetAvatarByID(0);
  if (!b1) b1 = Resources::LoadSprite("Table/b1");
  if (!b2) b2 = Resources::LoadSprite("Table/b2");

  if (PrefsManager::LaunchCount() == 0) {
    if (!migrationManager) {
      migrationManager = gameObject().GetComponent<MigrationManager>();
      if (!migrationManager) migrationManager = &gameObject().AddComponent<MigrationManager>();
    }
    migrationManager->StartMigration();
  }
}

void App::DeepLink(const std::string& url) {
  // Desktop builds have no store application: the link is handed to the system, which logs it.
  Debug::Log("App: opening the store link " + url + " (action android.intent.action.VIEW, package com.android.vending)");
  Application::OpenURL(url);
}
