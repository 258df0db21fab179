#pragma once
// The entry fee on an arena's row: the entry "Entry Fee" of "Menus" with 0 (no arena charges).

#include "platform/engine.h"

class EntryFeeText : public engine::Component {
 public:
  void Start() override;
};
