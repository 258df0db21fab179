#pragma once
// Splits one line of text into runs of one embedding level, in visual order from left to
// right. Each run keeps its characters in logical order, as the shaper wants them; a run
// with an odd level is shaped right to left.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

enum class ParagraphDirection { LeftToRight, RightToLeft, Auto };

struct BidiRun {
  std::u32string text;  // logical order
  int level = 0;
  bool rightToLeft() const { return (level & 1) != 0; }
};

std::vector<BidiRun> SplitBidiRuns(const std::u32string& line, ParagraphDirection direction);

std::u32string DecodeUtf8(const std::string& utf8);  // bytes that make no character show U+FFFD
std::string EncodeUtf8(const std::u32string& text);
bool IsArabic(char32_t c);

}  // namespace engine::sdl
