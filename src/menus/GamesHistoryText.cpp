#include "menus/GamesHistoryText.h"

#include <ctime>

#include "platform/localization.h"

using namespace engine;

namespace GamesHistoryText {

const char* ModeEntry(const std::string& mode) {
  if (mode == "block") return "ModeBlock";
  if (mode == "allfives") return "ModeAllFives";
  return "ModeDraw";
}

void ShowOpponent(Text& label, const PlayedGame& game) {
  const bool arabic = Localization::SelectedLocale().rightToLeft && !game.opponentAr.empty();
  label.text = arabic ? game.opponentAr : game.opponentEn;
  label.rightToLeft = arabic;
}

std::string LocalTime(const std::string& utc) {
  std::tm tm{};
  if (!strptime(utc.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm)) return utc;
  const std::time_t at = timegm(&tm);
  std::tm local{};
  localtime_r(&at, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace GamesHistoryText
