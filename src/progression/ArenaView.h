#pragma once
// The arena list of the main menu's first panel: one row per arena of the full list, in
// order, in a vertical scroll view (the container's layout places them).

#include <string>
#include <vector>

#include "platform/engine.h"
#include "progression/ArenaListing.h"

class ArenaView : public engine::Component {
 public:
  engine::Template arenaListingTemplate;  // makes one row under a parent
  std::vector<engine::Ref<ArenaListing>> arenaListings;
  engine::Ref<engine::RectTransform> listingsContainer;
  engine::Ref<engine::ScrollRect> scrollRect;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void RefreshArenas();
  // Scrolls at the end of the frame, so the rows have their places; `unlock` plays the
  // row's unlock.
  void ScrollToArena(const std::string& arenaId, bool unlock);
  engine::Routine ScrollToArenaRoutine(std::string arenaId, bool unlock);

 private:
  void BuildRows();
  bool built_ = false;
};
