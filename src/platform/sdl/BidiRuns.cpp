#include "platform/sdl/BidiRuns.h"

#include <fribidi.h>
#include <hb.h>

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
  // FriBiDi's decoder reads a cut-off sequence's missing bytes past the end: give it zeros.
  std::string padded = s;
  padded.append(4, '\0');
  std::vector<FriBidiChar> decoded(s.size());
  const FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, padded.data(),
                                                       static_cast<FriBidiStrIndex>(s.size()), decoded.data());
  std::u32string out;
  out.reserve(static_cast<std::size_t>(n));
  for (FriBidiStrIndex i = 0; i < n; ++i) {
    // Bad bytes decode to no character at all; show the replacement mark for them.
    const char32_t c = decoded[i];
    out.push_back(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? U'\uFFFD' : c);
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::string out(text.size() * 4 + 1, '\0');
  const FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars.data(),
                                                       static_cast<FriBidiStrIndex>(chars.size()), out.data());
  out.resize(static_cast<std::size_t>(n));
  return out;
}

bool IsArabic(char32_t c) { return hb_unicode_script(hb_unicode_funcs_get_default(), c) == HB_SCRIPT_ARABIC; }

}  // namespace engine::sdl
