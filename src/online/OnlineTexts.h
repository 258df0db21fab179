#pragma once
// Entries of the string table "Menus" that the online screens' components write themselves.

#include <string>

namespace OnlineTexts {

inline constexpr const char* kTable = "Menus";
inline constexpr const char* kNamelessPlayer = "Nameless Player";  // "Player-{0}"
inline constexpr const char* kScore = "Score";
inline constexpr const char* kUlvaro = "Ulvaro";
inline constexpr const char* kRank = "Rank";

// The entry in the selected locale with `value` as its argument "0".
std::string Render(const char* entry, int value);

}  // namespace OnlineTexts
