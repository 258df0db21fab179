#include "platform/sdl/BidiRuns.h"

#include <fribidi.h>

namespace engine::sdl {

std::vector<BidiRun> SplitBidiRuns(const std::u32string& line, ParagraphDirection direction) {
  std::vector<BidiRun> runs;
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  if (n == 0) return runs;
  std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(line.size());
  std::vector<FriBidiStrIndex> visualToLogical(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  FriBidiParType base = direction == ParagraphDirection::RightToLeft  ? FRIBIDI_PAR_RTL
                        : direction == ParagraphDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                       : FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(logical.data(), n, &base, visual.data(), nullptr, visualToLogical.data(), levels.data())) {
    runs.push_back({line, 0});  // shaping still works on the whole line; only the order may be off
    return runs;
  }
  // Walk the visual order; a run ends where the level changes. Within an RTL run the logical
  // indices descend, so each run's characters are collected and put back in logical order.
  for (FriBidiStrIndex v = 0; v < n;) {
    const FriBidiLevel level = levels[visualToLogical[v]];
    FriBidiStrIndex end = v;
    while (end < n && levels[visualToLogical[end]] == level) ++end;
    BidiRun run;
    run.level = level;
    if (level & 1) {
      for (FriBidiStrIndex i = end; i-- > v;) run.text.push_back(line[visualToLogical[i]]);
    } else {
      for (FriBidiStrIndex i = v; i < end; ++i) run.text.push_back(line[visualToLogical[i]]);
    }
    runs.push_back(std::move(run));
    v = end;
  }
  return runs;
}

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6) {
      extra = 1, cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
      extra = 2, cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
      extra = 3, cp = c & 0x07;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool ok = i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

}  // namespace engine::sdl
