#pragma once
// A headless table for the match component tests, with helpers to hand-make tiles.

#include <initializer_list>

#include "audio/SoundResolver.h"
#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/HeadlessMatch.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundController.h"
#include "match/RoundOneFlag.h"
#include "match/TableController.h"
#include "support/EngineFixture.h"

class MatchTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::KeyValueStore::SetCurrent(engine::KeyValueStore::InMemory());
    RoundOneFlag::Set(1);
    RoundController::Instance()->lastWinner.reset();
    RoundController::Instance()->gameIsBlocked = false;
  }

  void Build(HeadlessMatchOptions options = {}) {
    options.withPips = true;
    LoadScene("match", [&](engine::Scene& s) {
      scene = &s;
      m = BuildHeadlessMatch(s, options);
    });
    GameSetting::Instance()->IsTwoPlayerGame = options.seats == 2;
  }

  // A tile of the set, face down, under the shuffle area.
  RockView* Rock(int top, int bottom) {
    engine::GameObject& obj = App::Instance()->rockTemplate.Instantiate(*scene, m.driver->rootRocksRect.get());
    RockView* r = obj.GetComponent<RockView>();
    r->SetRockDotsNumber(top, bottom);
    r->TurnRock();
    return r;
  }
  // Deals these tiles into a seat's hand (as the deal does, without the flight).
  void Hand(PlayerView* seat, std::initializer_list<DominoTile> tiles) {
    for (DominoTile t : tiles) {
      RockView* r = Rock(t.top, t.bottom);
      seat->SetParentToRock(r);
      r->transform().SetLocalPosition(seat->AddRock(r));
    }
  }

  engine::Scene* scene = nullptr;
  HeadlessMatch m;
};
