#pragma once
// The free heart pack's countdown: claimable once a day. The last claim is kept in the
// key-value store as UTC text ("2026-12-23T20:15:00Z"); the label shows "Free" when the pack
// can be claimed, else the time left as hh:mm:ss.

#include <ctime>
#include <string>

#include "platform/engine.h"

class FreeHeartsCountdown : public engine::Component {
 public:
  static constexpr const char* kLastClaimKey = "FreeHeartsPackLastTime";
  static constexpr long kPeriodSeconds = 24 * 60 * 60;

  engine::Ref<engine::Text> timerText;

  bool IsClaimable() const { return SecondsLeft() == 0; }
  long SecondsLeft() const;
  // Marks the pack claimed now and saves at once.
  void Claim();

  void Update() override;

  static std::string FormatUtc(std::time_t t);
  // Accepts "YYYY-MM-DDTHH:MM:SSZ"; anything else reads as never claimed.
  static bool ParseUtc(const std::string& text, std::time_t& out);
};
