#include "online/OnlineTexts.h"

#include <map>

namespace OnlineTexts {

// Until the string tables are in, the English texts.
std::string Render(const char* entry, int value) {
  static const std::map<std::string, std::string> english = {
      {kNamelessPlayer, "Player-{0}"}, {kScore, "Score: {0}"}, {kUlvaro, "Completed streaks: {0}"}, {kRank, "Rank: {0}"}};
  auto it = english.find(entry);
  std::string text = it == english.end() ? entry : it->second;
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

}  // namespace OnlineTexts
