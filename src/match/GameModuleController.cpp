#include "match/GameModuleController.h"

#include <algorithm>
#include <climits>

#include "audio/SoundResolver.h"
#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundOneFlag.h"
#include "match/ThemesViewController.h"
#include "onboarding/GameplayOnboardingLogic.h"

using namespace engine;

namespace {
using D = DominoTile;
}  // namespace

const std::array<std::array<DominoTile, 28>, 3>& GameModuleController::FixedDeals() {
  // Positions 0-6 go to the human (seat 0), 7-13 to the computer, 14-27 to the boneyard.
  static const std::array<std::array<DominoTile, 28>, 3> deals{{
      {D(6, 6), D(3, 3), D(6, 1), D(1, 1), D(6, 2), D(4, 1), D(4, 3), D(6, 3), D(3, 0), D(6, 0),
       D(5, 1), D(5, 4), D(3, 2), D(0, 0), D(6, 5), D(6, 4), D(5, 0), D(5, 2), D(5, 3), D(5, 5),
       D(4, 0), D(4, 2), D(4, 4), D(3, 1), D(2, 0), D(2, 1), D(2, 2), D(1, 0)},
      {D(6, 6), D(6, 2), D(4, 2), D(6, 4), D(0, 0), D(5, 5), D(5, 3), D(6, 1), D(2, 2), D(4, 1),
       D(6, 0), D(5, 0), D(4, 3), D(3, 0), D(6, 5), D(6, 3), D(5, 1), D(5, 2), D(5, 4), D(4, 4),
       D(4, 0), D(3, 1), D(3, 2), D(3, 3), D(2, 0), D(2, 1), D(1, 1), D(1, 0)},
      {D(0, 0), D(4, 5), D(6, 6), D(2, 2), D(1, 5), D(3, 6), D(1, 1), D(3, 4), D(1, 3), D(0, 4),
       D(1, 6), D(2, 5), D(0, 6), D(4, 4), D(0, 2), D(3, 3), D(2, 4), D(2, 3), D(5, 5), D(4, 6),
       D(3, 5), D(5, 6), D(0, 1), D(2, 6), D(1, 2), D(0, 5), D(1, 4), D(0, 3)},
  }};
  return deals;
}

void GameModuleController::Awake() { Instance = this; }

Sequence GameModuleController::InitializeRockList() {
  Sequence s = DOTween::Sequence();
  if (rootRocksRect) {
    const Rect area = rootRocksRect->rect();
    interalWight = area.width / 2.5f;
    intervalHeight = area.height / 2.5f;
  }
  for (int i = 0; i <= 6; ++i)
    for (int j = i; j <= 6; ++j) s.Join(RockInitialize(i, j));
  if (themesViewController) themesViewController->SetStartTheme();
  Shuffle();
  Shuffle();
  ApplyFixedFirstDeal();
  return s;
}

Sequence GameModuleController::RockInitialize(int i, int j) {
  Sequence s = DOTween::Sequence();
  const Template& tmpl = App::Instance()->rockTemplate;
  if (!tmpl || !rootRocksRect) {
    Debug::LogError("GameModuleController: no tile template or shuffle area; the set cannot be built");
    return s;
  }
  GameObject& obj = tmpl.Instantiate(rootRocksRect.get());
  RockView* rock = obj.GetComponent<RockView>();
  if (!rock) {
    Debug::LogError("GameModuleController: the tile template has no RockView");
    return s;
  }
  RectTransform& t = rock->transform();
  s.Join(DOScale(t, 1.f, 0));
  s.Join(DOLocalMove(t, GeneratePosition(), 0));
  s.Join(DORotate(t, Vector3(0, 0, static_cast<float>(Random::Range(0, 360))), 0));
  rock->SetRockDotsNumber(i, j);
  rock->TurnRock();
  rocks.emplace_back(rock);
  return s;
}

Vector3 GameModuleController::GeneratePosition() const {
  const Vector3 centre = rootRocksRect ? rootRocksRect->localPosition() : Vector3{};
  const float x = centre.x + Random::Range(-interalWight, interalWight);
  const float y = centre.y + Random::Range(-intervalHeight, intervalHeight);
  return {x, y, 0};
}

void GameModuleController::Shuffle() {
  // Keys come from the engine's random source: unseeded in the game, seeded by the simulator
  // and the tests so that a deal can be replayed.
  std::vector<std::pair<int, Ref<RockView>>> keyed;
  keyed.reserve(rocks.size());
  for (auto& r : rocks) keyed.emplace_back(Random::Range(0, INT_MAX), r);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    rocks[i] = keyed[i].second;
    if (rocks[i]) rocks[i]->transform().SetSiblingIndex(static_cast<int>(i));
  }
}

void GameModuleController::ApplyFixedFirstDeal() {
  if (RoundOneFlag::Get() != 0) return;
  RoundOneFlag::Set(1);
  const int a = Random::Range(0, 3);
  if (!isTwoPlayersGame) return;  // four seats keep the shuffled deal
  const auto& deal = FixedDeals()[a];
  for (std::size_t k = 0; k < rocks.size() && k < deal.size(); ++k)
    if (rocks[k]) rocks[k]->SetRockDotsNumber(deal[k].top, deal[k].bottom);
}

Sequence GameModuleController::ShuffleRocks() {
  Sequence all = DOTween::Sequence();
  for (auto& r : rocks) {
    if (!r) continue;
    Sequence one = DOTween::Sequence();
    for (int k = 0; k < 3; ++k) {
      const Vector3 p = GeneratePosition();
      const float duration = Random::Range(0.5f, 0.65f);
      const float delay = Random::Range(0.f, 0.2f);
      one.Append(DOLocalMove(r->transform(), p, duration).SetDelay(delay).SetEase(Ease::InOutSine));
    }
    all.Join(one);
  }
  SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::Shuffling, 0);
  return all;
}

void GameModuleController::MoveRockToTheirPosition() {
  Sequence d = DOTween::Sequence();
  const int seats = static_cast<int>(players.size());
  int k = 0;
  for (int p = 0; p < seats; ++p) {
    PlayerView* seat = players[p].get();
    for (int i = 0; i < DominoRules::kDealtPerSeat; ++i, ++k) {
      if (k >= static_cast<int>(rocks.size()) || !seat || !rocks[k]) continue;
      seat->SetParentToRock(rocks[k].get());
      d.Join(RocksStartMoving(seat, rocks[k].get()));
    }
  }
  if (isTwoPlayersGame && boardRocksController)
    for (; k < static_cast<int>(rocks.size()); ++k)
      if (rocks[k]) d.Join(RocksMovingToBoard(rocks[k].get()));

  Ref<GameModuleController> self(this);
  d.OnComplete([self] {
    if (!self) return;
    if (self->boardRocksController) self->boardRocksController->HideBoard();
    if (auto* onboarding = GameplayOnboardingLogic::Current.get()) onboarding->RocksFinishedDistributing();
    else self->ReadyToStartGame();  // a screen without a tutorial starts at once
  });
  d.SetTarget(*this);
  rocks.clear();
}

Sequence GameModuleController::RocksStartMoving(PlayerView* player, RockView* rockView) {
  rockView->SetPickable(false);
  rockView->SetLayer(RockLayer::InFlight);
  const Vector3 slot = player->AddRock(rockView);
  RectTransform& t = rockView->transform();

  Sequence a = DOTween::Sequence();
  const float moveTime = Random::Range(0.8f, 1.0f);
  a.Append(DOLocalMove(t, slot, moveTime).SetEase(Ease::Linear));
  const float turnTime = Random::Range(0.6f, 0.75f);
  a.Join(DORotate(t, Vector3(0, 0, player->rotation), turnTime).SetDelay(0.1f).SetEase(Ease::Linear));

  Ref<RockView> rock(rockView);
  if (player->isMainPlayer) {
    Sequence b = DOTween::Sequence();
    b.AppendInterval(0.4f);
    b.Append(DOScale(t, 1.15f, 0.2f).SetEase(Ease::Linear));
    b.AppendCallback([rock] {
      if (rock) rock->TurnRock();
    });
    b.AppendInterval(0.5f);
    b.AppendCallback([rock] {
      if (rock) rock->ShowRockDots();
    });
    a.Join(b);
  } else {
    Sequence shrink = DOTween::Sequence();
    shrink.AppendInterval(0.6f);
    shrink.Append(DOScale(t, 0.8f, 0.2f).SetEase(Ease::Linear));
  }
  Ref<PlayerView> seat(player);
  Ref<BoardRocksController> board = boardRocksController;
  a.AppendCallback([rock, seat, board] {
    if (seat && rock) seat->SetParentToRock(rock.get());
    if (rock) rock->SetLayer(RockLayer::Resting);
    if (board) board->UpdateRockCounter(true);
  });
  return a;
}

Sequence GameModuleController::RocksMovingToBoard(RockView* rockView) {
  Sequence s = DOTween::Sequence();
  if (!boardRocksController) return s;
  const Vector3 slot = boardRocksController->AddRock(rockView);
  RectTransform& t = rockView->transform();
  s.Append(DOLocalMove(t, slot, Random::Range(0.8f, 1.0f)).SetDelay(0.5f).SetEase(Ease::Linear));
  s.Join(DORotate(t, Vector3(0, 0, 90), Random::Range(0.4f, 0.5f)).SetDelay(0.5f).SetEase(Ease::Linear));
  s.Append(DOScale(t, 0.85f, 0.2f).SetEase(Ease::Linear));
  return s;
}

void GameModuleController::ReadyToStartGame() {
  isStartGame = false;
  if (stateMachine) stateMachine->SwitchState(GameStateMachine::GetPlayer);
}
