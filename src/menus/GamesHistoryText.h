#pragma once
// The words of the games page and the hands screen, by the selected locale.

#include <string>

#include "platform/engine.h"
#include "state/GamesHistory.h"

namespace GamesHistoryText {
inline constexpr const char* kTable = "Games";
const char* ModeEntry(const std::string& mode);
// The opponent's name in the interface language, marked right to left when it is Arabic.
void ShowOpponent(engine::Text& label, const PlayedGame& game);
// The local date and time of a stored UTC stamp, "2027-01-04 23:58"; the stamp as it is when
// it does not read.
std::string LocalTime(const std::string& utc);
}  // namespace GamesHistoryText
