#pragma once
// The game screen's table (its own builder, with its pictures) for the match component
// tests, with helpers to hand-make tiles.

#include <cstdlib>
#include <initializer_list>

#include "audio/SoundResolver.h"
#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundController.h"
#include "match/RoundOneFlag.h"
#include "match/TableController.h"
#include "scenes/GameScreen.h"
#include "scenes/GameTable.h"
#include "support/EngineFixture.h"

struct TableSetup {
  int seats = 2;
  bool humanSeat = false;  // seat 0 is the human's
  // The driver sets the game up itself when the table starts, as on the game screen;
  // otherwise the test deals by hand.
  bool driverSetup = false;
};

class MatchTest : public testing_support::EngineTest {
 protected:
  static constexpr float W = scenes::GameScreenLayout::kRockWidth;
  static constexpr float H = scenes::GameScreenLayout::kRockHeight;

  void SetUp() override {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) engine::Resources::SetRoot(assets);
    engine::KeyValueStore::SetCurrent(engine::KeyValueStore::InMemory());
    RoundOneFlag::Set(1);
    RoundController::Instance()->lastWinner.reset();
    RoundController::Instance()->gameIsBlocked = false;
  }

  void Build(TableSetup setup = {}) {
    GameSetting::Instance()->IsTwoPlayerGame = setup.seats == 2;
    LoadScene("match", [&](engine::Scene& s) {
      scene = &s;
      scenes::GameTableOptions options;
      options.seats = setup.seats;
      options.humanSeat = setup.humanSeat;
      m = scenes::BuildGameTableScene(s, options);
      m.driver->setUpOnStart = setup.driverSetup;
    });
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
  scenes::GameTable m;
};
