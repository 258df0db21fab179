#pragma once
// Liveness of engine objects, shared by weak handles, events and tweens.

#include <memory>

namespace engine {

// Every engine object holds the only strong reference to its token; handles hold weak ones,
// so they read as none the moment the object is destroyed.
struct ObjectLife {};
using LifeToken = std::weak_ptr<ObjectLife>;

class Lifetime {
 public:
  Lifetime() : life_(std::make_shared<ObjectLife>()) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  LifeToken Token() const { return life_; }

 protected:
  // Called when the object is destroyed, before its memory goes.
  void EndLife() { life_.reset(); }
  bool Alive() const { return life_ != nullptr; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
