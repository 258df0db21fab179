// Arabic labels read at least as large as their English ones: fitted into the same label, an
// entry's Arabic letters stand at least as tall as its English ones, in the same weight, over
// every entry of the string tables. Letter height is the body of the script's short letters:
// the x of Latin, the heh of Arabic.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdl/TextRenderer.h"

namespace {

using engine::sdl::LabelStyle;
using engine::sdl::TextRenderer;

constexpr const char* kFonts = "/usr/share/fonts/truetype/noto/";

int BodyHeight(const std::string& file, int px, char32_t letter) {
  TTF_Font* f = TTF_OpenFont((std::string(kFonts) + file).c_str(), px);
  if (!f) return 0;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(f, static_cast<Uint32>(letter), &minx, &maxx, &miny, &maxy, &advance);
  TTF_CloseFont(f);
  return maxy;
}

// The Arabic face is drawn 1.2 times the label's size (see the renderer).
constexpr float kArabicScale = 1.2f;

struct Shape {
  const char* what;
  float fontSize, height;  // in pixels
  bool bold;
};

TEST(ArabicLegibility, EveryEntryFittedToALabelsHeightIsSetNoSmallerInArabic) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    TextRenderer text;
    // Labels as the screens make them: a size and a box a little taller than it, fitted.
    const Shape shapes[] = {{"a tab's caption", 34, 44, true},
                            {"a panel's line", 44, 60, false},
                            {"a button", 72, 96, true},
                            {"a small note", 26, 34, false}};
    int compared = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(DOMINOES_SOURCE_DIR) + "/assets/Localization")) {
      if (file.path().filename() == "Fonts.json") continue;
      const auto table = nlohmann::json::parse(std::ifstream(file.path()));
      for (const auto& [key, entry] : table.items()) {
        if (!entry.contains("en") || !entry.contains("ar")) continue;
        const std::string en = entry["en"], ar = entry["ar"];
        if (en.find('\n') != std::string::npos || ar.find('\n') != std::string::npos) continue;
        for (const Shape& s : shapes) {
          LabelStyle style;
          style.fontSize = s.fontSize;
          style.bold = s.bold;
          style.bestFit = true;
          style.wrap = false;
          style.minFontSize = 1;
          style.text = en;
          const int english = text.Render(style, 1, 100000, s.height).pixelSize;
          style.text = ar;
          style.family = "Arabic";
          style.rightToLeft = true;
          const int arabic = text.Render(style, 1, 100000, s.height).pixelSize;
          const std::string weight = s.bold ? "Bold" : "Regular";
          const int englishBody = BodyHeight("NotoSans-" + weight + ".ttf", english, U'x');
          const int arabicBody =
              BodyHeight("NotoSansArabic-" + weight + ".ttf", static_cast<int>(std::lround(arabic * kArabicScale)), U'\u0647');
          ASSERT_GT(englishBody, 0);
          EXPECT_GE(arabicBody, englishBody)
              << file.path().filename().string() << " " << key << " as " << s.what << ": Arabic at " << arabic
              << " px, English at " << english;
          ++compared;
        }
      }
    }
    EXPECT_GT(compared, 400);
  }
  TTF_Quit();
}

}  // namespace
