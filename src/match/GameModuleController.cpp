#include "match/GameModuleController.h"

#include <algorithm>
#include <climits>

#include "audio/SoundResolver.h"
#include "kit/NavigationController.h"
#include "match/GamePace.h"
#include "kit/Scenes.h"
#include "match/App.h"
#include "match/AppConfig.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameEndReveal.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundController.h"
#include "match/RoundOneFlag.h"
#include "match/TableController.h"
#include "match/ThemesViewController.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/PointerHand.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/AvatarDataContainer.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

using namespace engine;
using ZelboHelpers::SceneResult;

namespace {
using D = DominoTile;

// Without a tutorial on the screen every step counts as shown.
bool OnboardingShown(const std::string& step) {
  GameplayOnboardingLogic* logic = GameplayOnboardingLogic::Current.get();
  return !logic || logic->AlreadyShown(step);
}

void HideOnboarding(const std::string& step) {
  if (auto* manager = OnboardingManager::Current.get()) manager->HideOnboardingStep(step);
}

// Points into the manager's own data, so writing through it changes the live record. Null when
// there is no manager, which each caller has to handle.
PlayFabData* Record() {
  PlayFabDataManager* manager = PlayFabDataManager::Current.get();
  return manager ? &manager->playFabData : nullptr;
}
}  // namespace

// Each deal holds all 28 tiles once, and a changed deal must keep that, since the numbers are
// written over a complete set. All three put [6|6] among the first seven, so the human opens when
// no earlier winner does.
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

void GameModuleController::Start() {
  if (setUpOnStart) SetUpGame();
}

void GameModuleController::OnDestroy() {
  OnCloseHandler.Unsubscribe(*this);
  if (stateMachine) stateMachine->GameIsWon.Unsubscribe(*this);
  // Another controller may have taken over Instance in its own Awake, and that one must stay
  // registered.
  if (Instance.get() == this) Instance.reset();
}

void GameModuleController::SetUpGame() {
  PrefsManager::playedmatches(PrefsManager::playedmatches() + 1);
  ShowStoredName();

  SoundResolver::Instance()->isWatchingForUserAction = false;
  Screen::orientation = ScreenOrientation::Portrait;

  OnCloseHandler.Subscribe(*this, &GameModuleController::PauseGameSceneOnCloseHandler);
  if (stateMachine) {
    stateMachine->GameIsWon.Subscribe(*this, &GameModuleController::GameIsWon);
    stateMachine->isTwoPlayersMode = isTwoPlayersGame;
  }
  ConnectTouchInput();

  SoundResolver::Instance()->PlaySoundFromKey(SoundResolver::LetsPlay, 0.1f);
  // Must come before InitialiseGameController: this call sets mainPlayer to the human seat it
  // finds, and the next line passes that value on.
  SetRandomUniqueAvatars();
  if (gameController) gameController->InitialiseGameController(mainPlayer.get(), players, tableController.get());

  Sequence setup = DOTween::Sequence();
  // The tiles are created while this argument is evaluated, so the list is full by the time the
  // callback shuffles it. The shuffle is built inside the callback, after the starting placement,
  // and its completion starts the deal.
  setup.Append(InitializeRockList());
  setup.AppendCallback(Bind(this, [](GameModuleController& self) {
    self.ShuffleRocks().OnComplete(Bind(self, &GameModuleController::MoveRockToTheirPosition)).SetTarget(self);
  }));
  setup.SetTarget(*this);

  KeyValueStore& store = KeyValueStore::Current();
  store.SetInt(PrefsKeys::Count_Player_Win, 0);
  store.SetInt(PrefsKeys::Count_Player_lose, 0);
  store.SetInt(PrefsKeys::ResultBank, 0);
  store.SetInt(PrefsKeys::LastScene, 0);
  if (store.GetInt(PrefsKeys::FirstGame, 0) == 0) store.SetInt(PrefsKeys::FirstGame, 1);
  // Written only when the key is missing, so values stored by earlier games survive.
  if (!store.HasKey(PrefsKeys::RateUs_New)) {
    store.SetInt(PrefsKeys::RateUs_New, 4);
    store.SetString(PrefsKeys::RateUs_Show, PrefsValues::True);
  }
  store.Save();
  if (PrefsManager::LaunchCount() == 0) PrefsManager::LaunchCount(1);

  App::Instance()->mainSceneFromSplash = false;
  GetPlayerInfo();
}

// Gives every seat a player record. Without stored records this is the first game of a round:
// opponents are fetched and a new record is made for the human. Otherwise the stored records are
// used again, which keeps the same opponents and their scores from game to game.
void GameModuleController::SetRandomUniqueAvatars() {
  RoundController* round = RoundController::Instance();
  // Taken before the fetch below, so n still tells a new round from a continued one after the list
  // has been filled.
  const int n = static_cast<int>(round->roundOpponents.size());
  const int seats = static_cast<int>(players.size());
  if (n == 0) {
    round->RemoveEntryCoins();
    // One record per computer seat: seats - 1 on the game screen, every seat on a table
    // with no human.
    const int computers = static_cast<int>(
        std::count_if(players.begin(), players.end(), [](const Ref<PlayerView>& p) { return p && !p->isMainPlayer; }));
    round->GetOpponentForRound(computers);
  }
  int k = 0;
  for (auto& seatRef : players) {
    PlayerView* seat = seatRef.get();
    if (!seat) continue;
    if (!seat->isMainPlayer) {
      // k counts computer seats and not table seats, so the records match up wherever the human
      // sits.
      if (k < static_cast<int>(round->roundOpponents.size()) && !round->roundOpponents[k]->isMainPlayer)
        seat->BindOpponentViewToPlayer(round->roundOpponents[k]);
      else
        Debug::LogError("GameModuleController: no opponent record for computer seat " + std::to_string(k));
      ++k;
      continue;
    }
    mainPlayer = seat;
    // In a continued round the computers' records come first and the human's follows, so with two
    // seats it is looked up at index 1.
    const int human = seats - 1;
    if (n != 0 && human < static_cast<int>(round->roundOpponents.size())) {
      seat->BindOpponentViewToPlayer(round->roundOpponents[human]);
      continue;
    }
    if (n != 0) Debug::LogWarning("GameModuleController: the match has no record of the human; a new one is made");
    auto record = std::make_shared<Player>();
    record->avatarNameEn = record->avatarNameAr = PrefsManager::PlayerName();
    const PlayFabData* data = Record();
    SpriteRef picture = AvatarDataContainer::GetAvatarByID(data ? data->AvatarIndex : PrefsManager::AvatarIndex());
    if (!picture) picture = App::Instance()->defaultAvatar;
    record->avatarImage = picture;
    record->id = Player::PictureId(picture);
    record->isMainPlayer = true;
    MainPlTmp = record;
    seat->BindOpponentViewToPlayer(record);
    round->AddMainPlayer(record);
  }
}

// Builds the set, themes it and fixes the order in which it will be dealt. The tiles exist when
// this returns; the sequence only carries their zero-length placement tweens.
Sequence GameModuleController::InitializeRockList() {
  Sequence s = DOTween::Sequence();
  if (rootRocksRect) {
    const Rect area = rootRocksRect->rect();
    // Used as the reach to either side of the centre, so tiles spread over 80% of the area: a
    // width of 500 gives 200 each way.
    interalWight = area.width / 2.5f;
    intervalHeight = area.height / 2.5f;
  }
  for (int i = 0; i <= 6; ++i)
    for (int j = i; j <= 6; ++j) s.Join(RockInitialize(i, j));
  if (themesViewController) {
    if (!themesViewController->rocksRoot) themesViewController->rocksRoot = rootRocksRect;
    themesViewController->SetStartTheme();
  }
  Shuffle();
  Shuffle();
  // Has to follow both shuffles, because it assigns numbers by list position and a later shuffle
  // would scatter the prepared hands.
  ApplyFixedFirstDeal();
  return s;
}

// A missing template or RockView logs an error and adds no tile, so rocks can be shorter than 28;
// the dealing loops test its size for that reason.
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
  // Sorting on the keys alone keeps the refs out of the comparison, and tiles that happen to draw
  // the same key keep their earlier order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    rocks[i] = keyed[i].second;
    // The sibling order follows the list, so the overlap on screen matches the order of the deal.
    if (rocks[i]) rocks[i]->transform().SetSiblingIndex(static_cast<int>(i));
  }
}

// Replaces the numbers of the first game's tiles with one of the prepared deals. The flag is set
// before the test for two seats, so a first game with four seats uses it up as well.
void GameModuleController::ApplyFixedFirstDeal() {
  if (RoundOneFlag::Get() != 0) return;
  RoundOneFlag::Set(1);
  const int a = Random::Range(0, 3);
  if (!isTwoPlayersGame) return;  // four seats keep the shuffled deal
  const auto& deal = FixedDeals()[a];
  for (std::size_t k = 0; k < rocks.size() && k < deal.size(); ++k)
    if (rocks[k]) rocks[k]->SetRockDotsNumber(deal[k].top, deal[k].bottom);
  // New numbers need their own pips and numerals when the theme draws each number apart.
  if (themesViewController) themesViewController->SetStartTheme();
}

// Each tile makes three hops one after another while all tiles move together. A hop takes 0.5 to
// 0.65 seconds plus a delay of up to 0.2, so a tile is done after 1.5 to 2.55 seconds, and the
// slowest one decides when the deal starts.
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

  d.OnComplete(Bind(this, [](GameModuleController& self) {
    if (self.boardRocksController) self.boardRocksController->HideBoard();
    self.history_.Dealt(self.players);
    // The gameplay tutorial releases the first turn; a screen without one starts at once.
    if (self.OnRocksFinishedDistributing.Empty()) {
      // The first game then counts as begun, as the tutorial's welcome marks it, so the next
      // launch opens the menu.
      if (PlayFabData* r = Record(); r && r->FirstGame) {
        r->FirstGame = false;
        if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) m->UploadPlayFabData();
      }
      self.ReadyToStartGame();
    } else {
      self.OnRocksFinishedDistributing.Invoke();
    }
  }));
  d.SetTarget(*this);
  rocks.clear();
}

Sequence GameModuleController::RocksStartMoving(PlayerView* player, RockView* rockView) {
  rockView->SetPickable(false);
  rockView->SetLayer(RockLayer::InFlight);
  // The tile is a member of the hand from here on and the slot is where it will land; the callback
  // at the end settles its parent and layer.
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
    // The human's tile grows from 0.4 to 0.6 seconds, turns at 0.6 and shows its pips at 1.1. That
    // is later than the longest flight of 1.0 second, so the closing callback finds the tile
    // already face up.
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
    shrink.Append(DOScale(t, AppConfig::COMPUTER_ROCK_SCALE, 0.2f).SetEase(Ease::Linear));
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

// The half second of delay lets the hands start first. The tile is registered with the boneyard at
// once, so Count is right while it is still moving.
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
  // Marks the end of the deal. The pause handler tests this flag before it gives touches back, and
  // the boneyard's count display uses it to appear.
  isStartGame = false;
  if (stateMachine) stateMachine->SwitchState(GameStateMachine::GetPlayer);
}

// ---- the human's touches ----

void GameModuleController::ConnectTouchInput() {
  TouchInput* touch = stateMachine ? stateMachine->touchInput.get() : nullptr;
  if (!touch) {
    Debug::LogWarning("GameModuleController: no touch input; the human cannot play");
    return;
  }
  touch->onPick = Bind(this, &GameModuleController::RockSelected);
  touch->onDragEnd = Bind(this, &GameModuleController::OnMoveEnded);
  // Releases are found by the release check, once per finger lift.
  touch->onRelease = nullptr;
}

void GameModuleController::SetTouch(bool enabled) {
  if (stateMachine && stateMachine->touchInput) stateMachine->touchInput->SetEnabled(enabled);
}

void GameModuleController::TouchBackOn() {
  // A move that ends while the pause screen is open leaves the touches to the resume.
  if (!gameIsOnPause) SetTouch(true);
}

// Returns a hand tile that was let go without being played. It becomes pickable, and touches come
// back, only when the hand has finished moving, so it cannot be grabbed in mid flight.
void GameModuleController::PutBack(RockView& rock) {
  rock.SetLayer(RockLayer::PutBack);
  DOScale(rock.transform(), 1.15f, 0.1f);
  Ref<RockView> r(&rock);
  mainPlayer->RefreshRocksPosition().OnComplete(Bind(this, [r](GameModuleController& d) {
    if (!r) return;
    r->SetPickable(true);
    d.TouchBackOn();
    d.OnRockPutBack.Invoke(r.get());
  })).SetTarget(*this);
}

// True only in the two states where the human can act, with touches on and no earlier move still
// in flight.
bool GameModuleController::HumanMayMove() const {
  const GameStateMachine* m = stateMachine.get();
  return m && mainPlayer && !gameWon_ && !gameIsOnPause && m->touchInput && m->touchInput->enabled() &&
         m->currentPlayer.get() == mainPlayer.get() && !m->HumanMoveUnderWay() &&
         (m->curState == GameStateMachine::GetRock || m->curState == GameStateMachine::FindRock);
}

// Compares world heights and is strict, so a tile exactly on the boundary still counts as in the
// hand.
bool GameModuleController::IsAboveBoundary(const RockView& rock) const {
  return rock.transform().position().y > mainPlayerBondary.y;
}

void GameModuleController::Update() {
  if (const RectTransform* line = mainPlayerBondaryLine.get()) mainPlayerBondary = line->position();
  if (Input::GetKeyDown(KeyCode::A)) Time::SetTimeScale(1);
  if (Input::touchCount() == 0 && !Input::GetMouseButton(0) && pickedTransform) {
    RectTransform* picked = pickedTransform.get();
    pickedTransform.reset();
    OnPickableTransformRelease(*picked);
  }
}

// Looks in the boneyard first and then in the hand. A boneyard tile loses its pickable state while
// it is held; the end of the draw decides whether it gets it back. The transform is remembered
// even if it belongs to no tile, in which case the release finds nothing to do.
void GameModuleController::RockSelected(RectTransform& pickableTransform) {
  // One move at a time: nothing is picked while a drawn or played tile is still moving.
  if (stateMachine && stateMachine->HumanMoveUnderWay()) return;
  BoardRocksController* board = boardRocksController.get();
  RockView* rock = nullptr;
  if (board) {
    rock = board->GetRockFromTransform(&pickableTransform, true);
    if (rock) rock->SetPickable(false);
  }
  if (!rock && mainPlayer) rock = mainPlayer->GetRockFromTransform(&pickableTransform);
  if (rock) {
    rock->SetLayer(RockLayer::Held);
    if (board) board->UpdateRockCounter(true);
    DOScale(rock->transform(), 1.25f, 0.1f).SetEase(Ease::Linear);
  }
  pickedTransform = &pickableTransform;
  // Compared with the release point later, to tell a tap from a drag.
  pressPosition_ = Input::mousePosition();
}

void GameModuleController::OnPickableTransformRelease(RectTransform& pickableTransform) {
  BoardRocksController* board = boardRocksController.get();
  PlayerView* human = mainPlayer.get();
  if (!human) return;

  RockView* drawn = board ? board->GetRockFromTransform(&pickableTransform) : nullptr;
  if (drawn && isTwoPlayersGame) {
    // Drawn wherever it was let go.
    SetTouch(false);
    if (stateMachine) stateMachine->HumanMoveStarted();
    human->AddNewPosition(drawn);
    if (gameController) gameController->NoteDrawn(human, drawn);
    drawn->ShowRockDots();
    human->SetParentToRocks();
    RectTransform& t = drawn->transform();
    Sequence s = DOTween::Sequence();
    s.Append(human->MoveToRocksEnd());
    s.Join(SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::PickFromTable, 0));
    s.Join(DOScale(t, 1.15f, 0.3f * GamePace::Scale()));
    s.Join(DORotate(t, Vector3(0, 0, human->rotation), 0.3f * GamePace::Scale()));
    Ref<RockView> rock(drawn);
    s.OnComplete(Bind(this, [rock](GameModuleController& d) {
      if (!rock) return;
      if (d.stateMachine) d.stateMachine->HumanMoveEnded();
      PlayerView* seat = d.mainPlayer.get();
      BoardRocksController* yard = d.boardRocksController.get();
      d.errorRocksCount = 0;
      d.TouchBackOn();
      if (yard) yard->RemoveRock(rock.get());
      if (seat) seat->UpdateRockCounter();
      const int top = d.tableController ? d.tableController->TopNumber() : -1;
      const int bottom = d.tableController ? d.tableController->BottomNumber() : -1;
      bool passed = false;
      if (seat && !seat->CheckVariants(top, bottom).empty()) {
        if (yard) yard->HideBoard();
      } else if (yard && yard->Count() > 0) {
        // Still nothing to play: the panel stays for the next draw.
      } else if (seat) {
        passed = true;
        seat->SetPass();
        SoundResolver::Instance()->PlaySoundFromKey(SoundResolver::Pass, 0);
        if (d.stateMachine) d.stateMachine->SwitchState(GameStateMachine::CheckMove);
      }
      rock->SetLayer(RockLayer::PutBack);
      if (yard) yard->UpdateRockCounter(true);
      if (!OnboardingShown("PickRock")) HideOnboarding("PickRock");
      // After a pass the turn is over and the hand stays out of reach.
      rock->SetPickable(!passed);
    }));
    s.SetTarget(*this);
    return;
  }

  RockView* rock = human->GetRockFromTransform(&pickableTransform);
  if (rock && !IsAboveBoundary(*rock)) {
    // A press that never moved far enough to be a drag is a tap.
    const TouchInput* touch = stateMachine ? stateMachine->touchInput.get() : nullptr;
    const bool tap = touch && Vector2::Distance(Input::mousePosition(), pressPosition_) < touch->dragThreshold;
    if (tap && onRockTapped && onRockTapped(*rock)) return;
    PutBack(*rock);
  }
  // A hand tile let go above the line is the drop's business (OnMoveEnded).
}

// Handles the end of a drag of a hand tile. Above the boundary it is played if the rules allow; a
// refused or too low drop sends it back to its place.
void GameModuleController::OnMoveEnded(Vector2 vector, RectTransform& pickableTransform) {
  (void)vector;
  PlayerView* human = mainPlayer.get();
  TableController* table = tableController.get();
  RockView* rock = human ? human->GetRockFromTransform(&pickableTransform) : nullptr;
  if (!rock || !table) return;
  if (IsAboveBoundary(*rock) && PlayHandRock(*rock)) return;

  rock->SetLayer(RockLayer::PutBack);
  DOScale(rock->transform(), 1.15f, 0.1f);
  Ref<RockView> r(rock);
  human->RefreshRocksPosition().OnComplete(Bind(this, [r](GameModuleController& d) {
    // Only tiles that fit neither end count as mistakes, not a good tile dropped too low. The
    // fourth one plays the error sound and starts the count again; a draw or an accepted play also
    // resets it.
    if (r && d.tableController && !d.tableController->RockValidating(*r)) {
      if (++d.errorRocksCount >= 4) {
        SoundResolver::Instance()->PlaySoundFromKey(SoundResolver::ErrorBone, 0);
        d.errorRocksCount = 0;
      }
    }
    d.TouchBackOn();
    if (r) d.OnRockPutBack.Invoke(r.get());
  })).SetTarget(*this);
}

bool GameModuleController::PlayHandRock(RockView& played, bool namedEnd, bool top) {
  PlayerView* human = mainPlayer.get();
  TableController* table = tableController.get();
  if (!human || !table || gameWon_) return false;
  RockView* rock = &played;
  RockView* marked = human->IsStartPlayer();
  const bool acceptable = marked ? rock == marked : table->RockValidating(*rock);
  if (!acceptable) return false;
  Ref<RockView> r(rock);

  SetTouch(false);
  if (stateMachine) stateMachine->HumanMoveStarted();
  errorRocksCount = 0;
  const ReturnRockPosition p = table->AddRock(rock, human, namedEnd, top);
  RectTransform& t = rock->transform();
  DOScale(t, 1.f, 0.1f);
  Sequence s = DOTween::Sequence();
  s.Append(SoundResolver::Instance()->PlaySFXFromKey(rock->IsDouble() ? SoundResolver::DoubleBone : SoundResolver::BoneMove, 0));
  const float travel = AppConfig::ROCK_MOVE_TIME * GamePace::Scale();
  s.Join(DOLocalMove(t, p.position, travel));
  s.Join(DORotate(t, Vector3(0, 0, p.rotation), travel));
  if (isTwoPlayersGame && boardRocksController) boardRocksController->HideBoard();
  human->RocksColliderEnable(false);
  if (rock->Tile() == DominoTile(6, 6)) {
    PointerHand::FadeOut();
    if (OnboardingShown("HighestDouble")) HideOnboarding("HighestDouble");
    SoundResolver::Instance()->PlaySoundFromKey(SoundResolver::DoubleSix, 0);
  }
  s.OnComplete(Bind(this, [r](GameModuleController& d) {
    if (!r) return;
    if (d.stateMachine) d.stateMachine->HumanMoveEnded();
    r->SetIsOnTable(true);
    if (PlayerView* seat = d.mainPlayer.get()) {
      seat->RemoveRock(r.get());
      seat->RefreshRocksPosition();
      seat->pass = false;
      seat->UpdateRockCounter();
    }
    if (d.stateMachine) d.stateMachine->SwitchState(GameStateMachine::CheckMove);
  }));
  s.SetTarget(*this);
  return true;
}

// ---- end of a game ----

void GameModuleController::GameIsWon(PlayerView* playerView) {
  // One winner per game: a test hook or the pause screen's quit can name one while the
  // turns are still running, and the turn machine must not name another later.
  if (gameWon_) return;
  gameWon_ = true;
  if (stateMachine) stateMachine->EndGame();
  SetTouch(false);
  RoundController* round = RoundController::Instance();
  if (playerView) {
    playerView->isRoundWinner = true;
    if (Player* record = playerView->opponentView.get()) {
      if (round->finishedPointsNumber == -1) {
        round->AddScorePoints(*record, 1);
      } else {
        const int score = gameController ? gameController->GetScore(playerView) : 0;
        if (playerView->isMainPlayer) round->AddScorePoints1(*record, score);
        // A computer seat's credits add up too, so a points match can be decided.
        else round->AddScorePoints(*record, record->score + score);
      }
      round->lastWinner = playerView->opponentView;
    } else {
      Debug::LogWarning("GameModuleController: the winning seat has no player record; nothing is credited");
    }
  }
  Ref<PlayerView> winner(playerView);
  const int points = playerView && gameController ? gameController->GetScore(playerView) : 0;
  Sequence s = DOTween::Sequence();
  if (gameEndReveal) s.Append(gameEndReveal->Reveal(playerView));
  s.AppendCallback(Bind(this, [winner, points](GameModuleController& self) {
    // Kept before the result is saved: a game in the results is in the history too.
    if (self.gameController) self.history_.Finished(*self.gameController, winner.get(), points);
    if (winner && winner->isMainPlayer) {
      KeyValueStore& store = KeyValueStore::Current();
      store.SetInt(PrefsKeys::RateCount, store.GetInt(PrefsKeys::RateCount, 0) + 1);
      store.Save();
    }
    PlayerView* first = self.players.empty() ? nullptr : self.players.front().get();
    const int score = first && first->opponentView ? first->opponentView->score : 0;
    PrefsManager::CurrentScore(score);
    if (PlayFabDataManager* manager = PlayFabDataManager::Current.get())
      if (manager->playFabData.Score < score) manager->UpdatePlayerScore(score);
    SceneManager::LoadScene(ZelboHelpers::Scenes::AdditiveMenus_05Game_WinScreen, LoadSceneMode::Additive);
  }));
  s.SetTarget(*this);
}

void GameModuleController::WinAIPlayer() {
  for (auto& seat : players)
    if (seat && !seat->isMainPlayer) {
      GameIsWon(seat.get());
      return;
    }
  Debug::LogWarning("GameModuleController: no computer seat to win the game");
}

void GameModuleController::WinMainPlayer() {
  if (!mainPlayer) {
    Debug::LogWarning("GameModuleController: no human seat to win the game");
    return;
  }
  GameIsWon(mainPlayer.get());
}

void GameModuleController::WinStreakMainPlayer() {
  // Set before the win is declared, so whatever follows from the win already finds the streak in
  // the record.
  if (PlayFabData* data = Record()) {
    data->CurrentWinsNumber = 9;
    data->MegaGift = true;
  } else {
    Debug::LogWarning("GameModuleController: no player record; the streak is not set");
  }
  WinMainPlayer();
}

// ---- pause ----

ZelboHelpers::NavigationController* GameModuleController::Navigation() {
  // A controller assigned to this component takes precedence over the current one.
  if (navigationController) return navigationController.get();
  return ZelboHelpers::NavigationController::Current();
}

// Ignored once a winner is known or while already paused, so the pause screen opens once. The flag
// goes up before the state changes, and a move that lands meanwhile then leaves touches off
// through TouchBackOn. The screen's result travels through OnCloseHandler to
// PauseGameSceneOnCloseHandler.
void GameModuleController::OnPauseButtonClick() {
  if (gameIsOnPause || gameWon_) return;
  gameIsOnPause = true;
  if (stateMachine) stateMachine->SwitchState(GameStateMachine::Pause);
  SetTouch(false);
  ZelboHelpers::NavigationController* nav = Navigation();
  if (!nav) {
    Debug::LogError("GameModuleController: no navigation; the pause screen cannot open");
    return;
  }
  nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_05Game_MPGamePause, true, std::any(players),
                       Bind(this, [](GameModuleController& self, const SceneResult& result) {
                         self.OnCloseHandler.Invoke(result);
                       }));
}

void GameModuleController::PauseGameSceneOnCloseHandler(const SceneResult& data) {
  gameIsOnPause = false;
  // The pointer form of any_cast gives null for an empty result or another type, so anything
  // except a bool holding true resumes the game.
  if (const bool* quit = std::any_cast<bool>(&data); quit && *quit) {
    if (ZelboHelpers::NavigationController* nav = Navigation())
      nav->NavigateForward(ZelboHelpers::Scenes::MainModule_MainMenu, false);
    return;
  }
  // Touches come back only for the human's own turn with nothing moving: never during a
  // computer's turn or the deal, and a drawn or played tile in flight turns them on itself
  // when it lands.
  if (stateMachine) {
    const GameStateMachine& m = *stateMachine;
    // While paused, the interrupted state sits in prevState, so it has to be read before
    // RestoreState below.
    const bool waitsForHuman = m.prevState == GameStateMachine::GetRock || m.prevState == GameStateMachine::FindRock;
    if (!isStartGame && !gameWon_ && waitsForHuman && !m.HumanMoveUnderWay() && mainPlayer &&
        m.currentPlayer.get() == mainPlayer.get())
      SetTouch(true);
    stateMachine->RestoreState();
  }
}

// Slides three table parts to the height of the chosen target and leaves x alone. Index 0 is the
// layout with a banner, 1 the one without; a part that has no object or target for the index stays
// where it is.
void GameModuleController::MoveToTargets(int target) {
  auto move = [target](const Ref<RectTransform>& obj, const std::vector<Ref<RectTransform>>& targets) {
    if (!obj || target >= static_cast<int>(targets.size()) || !targets[target]) return;
    DOMoveY(*obj, targets[target]->position().y, 0.3f).SetEase(Ease::OutBack);
  };
  move(mainPlayerTable, mainPlayerTable_Targets);
  move(RockTable, RockTable_Targets);
  move(RockPosition, RockPosition_Targets);
}

void GameModuleController::ChangePositionWithBanner() { MoveToTargets(0); }
void GameModuleController::ChangePositionWithOutBanner() { MoveToTargets(1); }

void GameModuleController::GetPlayerInfo() {
  if (PlayerAvatar) {
    const PlayFabData* data = Record();
    if (data) {
      PlayerAvatar->sprite = AvatarDataContainer::GetAvatarByID(data->AvatarIndex);
    } else {
      Debug::LogWarning("GameModuleController: no player record; the human's avatar is the default one");
      PlayerAvatar->sprite = App::Instance()->defaultAvatar;
    }
  }
  ShowStoredName();
}

void GameModuleController::ShowStoredName() {
  // With no name stored yet (a first launch offline) the badge's own wording stays.
  const std::string name = PrefsManager::PlayerName();
  if (PlayerName && !name.empty()) PlayerName->text = name;
}
