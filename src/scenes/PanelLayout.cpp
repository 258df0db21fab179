#include "scenes/PanelLayout.h"

#include "scenes/kit/ScreenKit.h"

namespace scenes {

namespace kit = scenes::kit;
using engine::Color;

void BuildPanelTitle(engine::Scene& scene, engine::RectTransform* panel, engine::LocalizedString title,
                     engine::LocalizedString line) {
  const float x = panel->rect().width / 2;
  engine::GameObject& banner =
      kit::Place(scene, "Banner", panel, {x, PanelLayout::kBannerY}, {820, 150});
  kit::Picture(banner, "Panels/banner");
  kit::Label(scene, "Title", &banner.transform(), {410, 64}, {640, 100}, std::move(title),
             kit::Title().Size(76).Colors(Color::white(), Color::FromHex(0x6B3A08)));
  kit::Label(scene, "Line", panel, {x, PanelLayout::kSubtitleY}, {1080, 70}, std::move(line),
             kit::Body().Size(44).Fill(Color::white()));
}

}  // namespace scenes
