#pragma once
// The flying-currency effect: a few pictures fly from where a reward is shown to the
// player's counter. It lives in the persistent scene, so a reward whose screen has closed
// still lands.
//
// The amount is credited and saved the moment the flight starts, so quitting mid-flight
// loses nothing; the counters hold the airborne amount back (CoinsInFlight/HeartsInFlight)
// until the pictures land, so the player still sees the number grow on arrival.

#include "platform/engine.h"

class FlyCurrency : public engine::Component {
 public:
  static constexpr int kCopies = 5;
  static constexpr float kCopyInterval = 0.1f;
  static constexpr float kFlightTime = 0.5f;
  static constexpr int kLandingFrames = 30;

  // Flies from the rectangle `start` to the rectangle `end` and credits `count` (unless
  // `credit` is false: the amount was credited before and the counters still hold it back
  // until the pictures land). A count of 0 does nothing (and the effect goes away).
  void Fly(engine::RectTransform* start, engine::RectTransform* end, int count, bool credit = true);

  void OnDestroy() override;

 protected:
  virtual void Credit(int count) = 0;
  virtual void OnGain() {}
  virtual int& Airborne() = 0;
  // Of `count`, how much the counters already hold back (see FlyCoins::HoldBack).
  virtual int TakeHeld(int) { return 0; }

 private:
  engine::Routine Flight(engine::Vector3 from, engine::Vector3 to, engine::Vector2 endSize);
  void Land();
  engine::SpriteRef picture_;
  engine::Vector2 startSize_;
  int holding_ = 0;
};

class FlyCoins : public FlyCurrency {
 public:
  static int CoinsInFlight() { return airborne_; }
  static void ResetProcessState() { airborne_ = held_ = 0; }
  // Coins credited ahead of the screen that shows them landing: the counters keep them back
  // until a flight of credited coins takes them over, or ReleaseHeld gives them up.
  static void HoldBack(int count);
  static void ReleaseHeld(int count);

 protected:
  void Credit(int count) override;
  void OnGain() override;
  int& Airborne() override { return airborne_; }
  int TakeHeld(int count) override;

 private:
  inline static int airborne_ = 0;
  inline static int held_ = 0;
};

class FlyHearts : public FlyCurrency {
 public:
  static int HeartsInFlight() { return airborne_; }
  static void ResetProcessState() { airborne_ = 0; }

 protected:
  void Credit(int count) override;
  int& Airborne() override { return airborne_; }

 private:
  inline static int airborne_ = 0;
};

// The effect objects of the application's templates: a top-most canvas in the persistent
// scene with the effect on it.
namespace FlyingCurrency {
engine::GameObject& BuildCoins(engine::Scene& scene, engine::RectTransform* parent);
engine::GameObject& BuildHearts(engine::Scene& scene, engine::RectTransform* parent);
// A fresh effect from the application's template (made on first use).
FlyCoins& NewCoins();
FlyHearts& NewHearts();
}  // namespace FlyingCurrency
