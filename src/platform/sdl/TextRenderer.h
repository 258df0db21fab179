#pragma once
// Lays out and rasterises labels with SDL2_ttf (HarfBuzz shaping) and FriBiDi ordering.
// Glyphs come out white so colour and alpha are applied when drawing; the outline is a
// second layer of the same size. Arabic runs use Noto Sans Arabic, the rest Noto Sans.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/BidiRuns.h"
#include "platform/sdl/FrameSnapshot.h"

namespace engine::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct LabelLayers {
  SurfacePtr fill;     // white glyphs on transparent
  SurfacePtr outline;  // none without an outline; same size as fill
  int margin = 0;      // transparent border around the text (room for the outline)
  int textWidth = 0, textHeight = 0;  // the laid-out block, margin excluded
  int pixelSize = 0;   // font size chosen (after best fit)
};

class TextRenderer {
 public:
  // The folder of the Noto fonts (/usr/share/fonts/truetype/noto by default).
  explicit TextRenderer(std::string fontDir = "/usr/share/fonts/truetype/noto");
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Renders a label for a rectangle of rectWidth x rectHeight pixels, at pxPerUnit pixels per
  // canvas unit. Empty layers when there is nothing to draw or no font opens.
  LabelLayers Render(const LabelStyle& style, float pxPerUnit, float rectWidth, float rectHeight);

 private:
  struct Face {
    std::string latin, arabic;  // font files
    float arabicScale = 1;      // Arabic runs' size against the label's
  };
  struct Piece {  // a shaped stretch of one font and one direction
    std::string utf8;
    TTF_Font* font = nullptr;
    TTF_Font* outlineFont = nullptr;
    bool rtl = false;
    bool arabic = false;
    int width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0, skip = 0;
    int fitAscent = 0, fitDescent = 0, fitSkip = 0;  // the Latin face's box, for fitting
  };
  struct Layout {
    std::vector<Line> lines;
    int width = 0, height = 0;
    int fitHeight = 0;  // what must fit the label's height
  };

  Face FaceFor(const LabelStyle& style) const;
  TTF_Font* Font(const std::string& file, int px, int outline);
  void Prepare(TTF_Font* font, bool rtl, bool arabic);
  Line ShapeLine(const std::u32string& line, const Face& face, int px, int outline, ParagraphDirection dir);
  Layout LayOut(const LabelStyle& style, const Face& face, int px, int outline, float maxWidth);
  SurfacePtr Draw(const Layout& layout, const LabelStyle& style, int margin, bool outlineLayer, float lineSpacing);

  std::string fontDir_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> missingLogged_;
};

}  // namespace engine::sdl
