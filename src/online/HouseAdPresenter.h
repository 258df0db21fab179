#pragma once
// Plays our own advertisements: the house advertisement overlay is loaded on top of
// whatever shows, outside the navigation history (as an advertisement's own screen is), and
// reports how the player left it.

#include "platform/ads.h"

class HouseAdPresenter : public engine::ads::AdPresenter {
 public:
  void Present(engine::ads::AdKind kind, std::function<void(engine::ads::PlaybackOutcome)> done) override;
};
