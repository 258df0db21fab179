#include "server/TextRules.h"

namespace server {

bool NextCodePoint(std::string_view s, size_t& i, char32_t& out) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  int len;
  char32_t cp, least;
  if (c < 0x80) {
    out = c;
    ++i;
    return true;
  } else if ((c & 0xE0) == 0xC0) {
    len = 2, cp = c & 0x1F, least = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, cp = c & 0x0F, least = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, cp = c & 0x07, least = 0x10000;
  } else {
    return false;
  }
  if (i + len > s.size()) return false;
  for (int k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  out = cp;
  i += len;
  return true;
}

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Characters that draw nothing, join or reorder their neighbours, or are not characters.
bool IsInvisible(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kRanges[] = {
      {0x00AD, 0x00AD},    // soft hyphen
      {0x034F, 0x034F},    // combining grapheme joiner
      {0x061C, 0x061C},    // Arabic letter mark
      {0x115F, 0x1160},    // Hangul fillers
      {0x17B4, 0x17B5},    // Khmer inherent vowels
      {0x180B, 0x180F},    // Mongolian selectors and vowel separator
      {0x200B, 0x200F},    // zero-width space, joiners, direction marks
      {0x2028, 0x202E},    // line and paragraph separators, direction embeddings and overrides
      {0x2060, 0x206F},    // word joiner, invisible operators, direction isolates
      {0x3164, 0x3164},    // Hangul filler
      {0xFDD0, 0xFDEF},    // non-characters
      {0xFE00, 0xFE0F},    // variation selectors
      {0xFEFF, 0xFEFF},    // zero-width no-break space
      {0xFFA0, 0xFFA0},    // half-width Hangul filler
      {0xFFF0, 0xFFFB},    // interlinear annotation and unassigned specials
      {0x1BCA0, 0x1BCA3},  // shorthand format controls
      {0x1D173, 0x1D17A},  // musical formatting
      {0xE0000, 0xE0FFF},  // tags and more variation selectors
  };
  if ((c & 0xFFFE) == 0xFFFE) return true;  // the last two of every plane are non-characters
  for (const Range& r : kRanges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

bool IsSpace(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  char32_t c;
  for (size_t i = 0; i < text.size();)
    if (!NextCodePoint(text, i, c)) return false;
  return true;
}

std::optional<int> PlainTextLength(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); ++n) {
    char32_t c;
    if (!NextCodePoint(text, i, c) || IsControl(c)) return std::nullopt;
  }
  return n;
}

std::optional<std::string> DisplayNameFault(std::string_view name, int maxLength) {
  int n = 0;
  bool blank = true;
  for (size_t i = 0; i < name.size(); ++n) {
    char32_t c;
    if (!NextCodePoint(name, i, c)) return "the display name is not UTF-8 text";
    if (IsControl(c)) return "the display name holds a control character";
    if (IsInvisible(c)) return "the display name holds an invisible or direction-changing character";
    if (!IsSpace(c)) blank = false;
  }
  if (blank) return "the display name is empty";
  if (n > maxLength) return "the display name is longer than " + std::to_string(maxLength) + " characters";
  return std::nullopt;
}

}  // namespace server
