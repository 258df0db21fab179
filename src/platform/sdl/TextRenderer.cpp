#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/debug.h"

namespace engine::sdl {

namespace {

constexpr int kMaxPixelSize = 512;
// Checked at the start of Render, so one label whose best fit tries many sizes can go past it.
constexpr std::size_t kMaxOpenFonts = 48;

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsAsciiAlnum(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Alpha "over" of white glyph pixels; both surfaces ARGB8888. Glyph colour is white
// everywhere, so only coverage needs merging, and overlapping pieces keep their edges.
void BlitCoverage(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
  // A null source is a piece that could not be rendered; it leaves the target as it was.
  if (!src || !dst) return;
  if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
  if (SDL_MUSTLOCK(dst)) SDL_LockSurface(dst);
  for (int y = 0; y < src->h; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= dst->h) continue;
    const auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
    for (int x = 0; x < src->w; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      const Uint32 sa = srow[x] >> 24;
      // Empty source pixels leave the target untouched, so the blank box around a glyph does not
      // erase its neighbour.
      if (sa == 0) continue;
      const Uint32 da = drow[tx] >> 24;
      // Adding 127 rounds to nearest. Coverage 128 over 128 gives 128 + (128 * 127 + 127) / 255 =
      // 192, and 255 over anything stays 255.
      const Uint32 a = sa + (da * (255 - sa) + 127) / 255;
      drow[tx] = (a << 24) | 0x00FFFFFFu;
    }
  }
  if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
  if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
}

// Takes ownership of the surface: it is either wrapped as it is or freed after conversion. The
// result is null when the input is null or the conversion fails.
SurfacePtr ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return SurfacePtr(s);
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return SurfacePtr(c);
}

}  // namespace

// SDL2_ttf may already be running for someone else. Its fonts are closed in the destructor, so
// this object has to go before TTF_Quit is called.
TextRenderer::TextRenderer(std::string fontDir) : fontDir_(std::move(fontDir)) {
  if (!TTF_WasInit() && TTF_Init() != 0) Debug::LogError(std::string("Text: TTF_Init failed: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// Boldness comes from the flag or from a family name ending in "Bold"; the start of the name picks
// the face. "DisplayBold" gives NotoSansDisplay-Bold.ttf even with the flag off.
TextRenderer::Face TextRenderer::FaceFor(const LabelStyle& style) const {
  const bool bold = style.bold || EndsWith(style.family, "Bold");
  Face f;
  if (style.family.rfind("Display", 0) == 0) {
    f.latin = bold ? "NotoSansDisplay-Bold.ttf" : "NotoSansDisplay-Regular.ttf";
  } else {
    f.latin = bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf";
  }
  f.arabic = bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf";
  // The Arabic interface face: its letters sit small on the em, so Arabic text set in it
  // comes out a little larger to read as large as Latin text of the same size.
  if (style.family.rfind("Arabic", 0) == 0) f.arabicScale = 1.2f;
  return f;
}

// The cache owns the font, and callers must not close it. A failed opening is logged once for its
// path but not remembered as a result, so the next call tries the file again.
TTF_Font* TextRenderer::Font(const std::string& file, int px, int outline) {
  const auto key = std::make_tuple(file, px, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string path = fontDir_ + "/" + file;
  TTF_Font* font = TTF_OpenFont(path.c_str(), px);
  if (!font) {
    if (!missingLogged_[path]) {
      missingLogged_[path] = true;
      Debug::LogError("Text: cannot open font " + path + ": " + TTF_GetError());
    }
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Set once, since the outline width is part of the key. Fill and outline therefore use separate
  // font objects.
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_[key] = font;
  return font;
}

void TextRenderer::Prepare(TTF_Font* font, bool rtl, bool arabic) {
  // Direction and script live on the font and other labels change them: set before each use.
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, arabic ? "Arab" : "Latn");
}

TextRenderer::Line TextRenderer::ShapeLine(const std::u32string& text, const Face& face, int px, int outline,
                                           ParagraphDirection dir) {
  Line line;
  TTF_Font* latin = Font(face.latin, px, 0);
  const int arabicPx = std::max(1, static_cast<int>(std::lround(px * face.arabicScale)));
  TTF_Font* arabic = Font(face.arabic, arabicPx, 0);
  if (!latin || !arabic) return line;
  TTF_Font* latinOutline = outline > 0 ? Font(face.latin, px, outline) : nullptr;
  TTF_Font* arabicOutline = outline > 0 ? Font(face.arabic, arabicPx, outline) : nullptr;

  auto account = [&line](TTF_Font* f) {
    line.ascent = std::max(line.ascent, TTF_FontAscent(f));
    line.descent = std::max(line.descent, -TTF_FontDescent(f));
    line.skip = std::max(line.skip, TTF_FontLineSkip(f));
  };
  // The Arabic face declares a line box far taller than its letters (room for stacked marks
  // few words use): measured by that box, a label fitted to its height would set Arabic at
  // about 60% of the Latin size. Its pieces are drawn with room for the ink of their own
  // letters, and a label fits by the Latin box alone, where the Arabic face's letters (drawn
  // larger, see FaceFor) stand as tall as Latin ones.
  auto accountInk = [&line, outline](TTF_Font* f, const std::u32string& letters) {
    int top = 0, bottom = 0;
    for (char32_t c : letters) {
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
      top = std::max(top, maxy);
      bottom = std::max(bottom, -miny);
    }
    const int pad = outline + 1;
    line.ascent = std::max(line.ascent, std::min(top + pad, TTF_FontAscent(f)));
    line.descent = std::max(line.descent, std::min(bottom + pad, -TTF_FontDescent(f)));
    line.skip = std::max(line.skip, line.ascent + line.descent);
  };
  account(latin);
  line.fitAscent = TTF_FontAscent(latin);
  line.fitDescent = -TTF_FontDescent(latin);
  line.fitSkip = TTF_FontLineSkip(latin);

  for (const BidiRun& run : SplitBidiRuns(text, dir)) {
    const bool rtl = run.rightToLeft();
    // Pieces in logical order; an RTL run shows them right to left.
    std::vector<Piece> pieces;
    std::vector<std::u32string> letters;  // per piece, for its ink
    for (char32_t c : run.text) {
      bool useArabic = IsArabic(c) || (rtl && !IsAsciiAlnum(c));
      if (useArabic && !IsArabic(c) && !TTF_GlyphIsProvided32(arabic, c)) useArabic = false;
      if (!useArabic && !TTF_GlyphIsProvided32(latin, c) && TTF_GlyphIsProvided32(arabic, c)) useArabic = true;
      if (pieces.empty() || pieces.back().arabic != useArabic) {
        Piece p;
        p.arabic = useArabic;
        p.rtl = rtl;
        p.font = useArabic ? arabic : latin;
        p.outlineFont = useArabic ? arabicOutline : latinOutline;
        pieces.push_back(std::move(p));
        letters.emplace_back();
      }
      pieces.back().utf8 += EncodeUtf8(std::u32string(1, c));
      letters.back() += c;
    }
    if (rtl) {
      std::reverse(pieces.begin(), pieces.end());
      std::reverse(letters.begin(), letters.end());
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      Piece& p = pieces[i];
      Prepare(p.font, p.rtl, p.arabic);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(p.font, p.utf8.c_str(), &w, &h) != 0) continue;
      p.width = w;
      line.width += w;
      if (p.arabic) accountInk(p.font, letters[i]);
      else account(p.font);
      line.pieces.push_back(std::move(p));
    }
  }
  return line;
}

TextRenderer::Layout TextRenderer::LayOut(const LabelStyle& style, const Face& face, int px, int outline,
                                          float maxWidth) {
  Layout layout;
  const ParagraphDirection dir = style.rightToLeft ? ParagraphDirection::RightToLeft : ParagraphDirection::Auto;
  const std::u32string all = DecodeUtf8(style.text);
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string para = all.substr(start, end - start);
    if (!para.empty() && para.back() == U'\r') para.pop_back();

    if (!style.wrap || maxWidth <= 0 || para.empty()) {
      layout.lines.push_back(ShapeLine(para, face, px, outline, dir));
    } else {
      // Greedy on words in logical order; a word longer than the width stays whole.
      std::vector<std::u32string> words;
      std::size_t w0 = 0;
      while (w0 <= para.size()) {
        std::size_t w1 = para.find(U' ', w0);
        if (w1 == std::u32string::npos) w1 = para.size();
        words.push_back(para.substr(w0, w1 - w0));
        w0 = w1 + 1;
      }
      std::u32string current = words.front();
      Line shaped = ShapeLine(current, face, px, outline, dir);
      for (std::size_t i = 1; i < words.size(); ++i) {
        std::u32string candidate = current + U' ' + words[i];
        Line tried = ShapeLine(candidate, face, px, outline, dir);
        if (tried.width <= maxWidth) {
          current = std::move(candidate);
          shaped = std::move(tried);
        } else {
          layout.lines.push_back(std::move(shaped));
          current = words[i];
          shaped = ShapeLine(current, face, px, outline, dir);
        }
      }
      layout.lines.push_back(std::move(shaped));
    }
    if (end == all.size()) break;
    start = end + 1;
  }
  int y = 0, fit = 0;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const Line& l = layout.lines[i];
    layout.width = std::max(layout.width, l.width);
    if (i + 1 < layout.lines.size()) {
      y += static_cast<int>(std::lround(l.skip * style.lineSpacing));
      fit += static_cast<int>(std::lround(l.fitSkip * style.lineSpacing));
    } else {
      y += l.ascent + l.descent;
      fit += l.fitAscent + l.fitDescent;
    }
  }
  layout.height = y;
  layout.fitHeight = fit;
  return layout;
}

SurfacePtr TextRenderer::Draw(const Layout& layout, const LabelStyle& style, int margin, bool outlineLayer,
                              float lineSpacing) {
  const int w = layout.width + 2 * margin, h = layout.height + 2 * margin;
  if (w <= 0 || h <= 0) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, 0);
  // Relies on the alignment values running left, centre, right within each row of three.
  const int column = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
  int top = 0;
  for (const Line& line : layout.lines) {
    int x = column == 0 ? 0 : column == 1 ? (layout.width - line.width) / 2 : layout.width - line.width;
    for (const Piece& p : line.pieces) {
      TTF_Font* font = outlineLayer ? p.outlineFont : p.font;
      if (font) {
        Prepare(font, p.rtl, p.arabic);
        SurfacePtr glyphs = ToArgb(TTF_RenderUTF8_Blended(font, p.utf8.c_str(), SDL_Color{255, 255, 255, 255}));
        // Baselines line up across fonts; an outlined face draws `margin` up and left.
        const int shift = outlineLayer ? margin : 0;
        // With a line ascent of 20, a piece whose font rises 16 starts 4 pixels lower. The fill
        // font's ascent is used for both layers, so they line up.
        const int y = top + line.ascent - TTF_FontAscent(p.font) + margin - shift;
        BlitCoverage(glyphs.get(), out.get(), x + margin - shift, y);
      }
      // Moves on even if the piece was not drawn, and by the fill width in both layers, so later
      // pieces keep their places.
      x += p.width;
    }
    // Must round as LayOut does, or the lines would not match the surface height worked out there.
    top += static_cast<int>(std::lround(line.skip * lineSpacing));
  }
  return out;
}

LabelLayers TextRenderer::Render(const LabelStyle& style, float pxPerUnit, float rectWidth, float rectHeight) {
  LabelLayers result;
  if (style.text.empty() || !(pxPerUnit > 0)) return result;
  if (fonts_.size() > kMaxOpenFonts) {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
  }
  const Face face = FaceFor(style);
  const int maxPx = std::clamp(static_cast<int>(std::lround(style.fontSize * pxPerUnit)), 1, kMaxPixelSize);
  const bool wantOutline = style.outlineWidth > 0 && style.outlineColor.a > 0;
  auto outlineFor = [&](int px) {
    if (!wantOutline) return 0;
    const float scale = static_cast<float>(px) / static_cast<float>(maxPx);
    return std::clamp(static_cast<int>(std::lround(style.outlineWidth * pxPerUnit * scale)), 1, 32);
  };

  int px = maxPx;
  Layout layout = LayOut(style, face, px, outlineFor(px), rectWidth);
  if (style.bestFit) {
    auto fits = [&](const Layout& l) { return l.width <= rectWidth + 0.5f && l.fitHeight <= rectHeight + 0.5f; };
    if (!fits(layout)) {
      int lo = std::clamp(static_cast<int>(std::lround(style.minFontSize * pxPerUnit)), 1, maxPx);
      int hi = maxPx - 1;
      int best = lo;
      while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(LayOut(style, face, mid, outlineFor(mid), rectWidth))) {
          best = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      px = best;
      layout = LayOut(style, face, px, outlineFor(px), rectWidth);
    }
  }
  if (layout.width <= 0 || layout.height <= 0) return result;
  const int outline = outlineFor(px);
  result.margin = outline;
  result.textWidth = layout.width;
  result.textHeight = layout.height;
  result.pixelSize = px;
  result.fill = Draw(layout, style, outline, false, style.lineSpacing);
  if (outline > 0) result.outline = Draw(layout, style, outline, true, style.lineSpacing);
  return result;
}

}  // namespace engine::sdl
