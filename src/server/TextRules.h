#pragma once
// What text the server takes from players. Everything a player sends must be strict UTF-8
// (no overlong forms, no surrogates) without control characters; names shown to other
// players must also carry no invisible or direction-changing characters and not be blank,
// so that one name can never pass for another or reorder the text around it.

#include <optional>
#include <string>
#include <string_view>

namespace server {

// Decodes the code point at `at` and moves past it; false (`at` unmoved) when the bytes
// there are not strict UTF-8.
bool NextCodePoint(std::string_view text, size_t& at, char32_t& out);
// Strict UTF-8, control characters allowed.
bool IsUtf8(std::string_view text);
// The number of code points of strict UTF-8 text without control characters; none otherwise.
std::optional<int> PlainTextLength(std::string_view text);
// Why a display name is refused, or none when it is fine. `maxLength` in code points.
std::optional<std::string> DisplayNameFault(std::string_view name, int maxLength);

}  // namespace server
