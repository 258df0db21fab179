#include "scenes/PanelLayout.h"

#include "kit/ScrollEdgeFade.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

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

PanelScrollList BuildPanelScrollList(engine::Scene& scene, engine::GameObject& list, float pitch, float ahead) {
  using namespace engine;
  Image& catcher = list.AddComponent<Image>();  // takes the drags between the rows
  catcher.color = Color::clear();
  ScrollRect& scroll = list.AddComponent<ScrollRect>();
  scroll.vertical = true;
  scroll.horizontal = false;
  GameObject& rows = scene.CreateObject("Rows", &list.transform());
  RectTransform& rowsT = rows.transform();
  rowsT.anchorMin = {0, 1};
  rowsT.anchorMax = {1, 1};
  rowsT.pivot = {0.5f, 1};
  rowsT.anchoredPosition = {0, 0};
  rowsT.sizeDelta = {0, pitch};
  auto& layout = rows.AddComponent<ZelboHelpers::VerticalListLayout>();
  layout.pitch = pitch;
  scroll.content = rowsT;
  // After the scroll view, so it sees this frame's movement.
  auto& controller = list.AddComponent<ZelboHelpers::ScrollRectContentController>();
  controller.occlusionCullingPadding = {0, 0, -static_cast<int>(ahead), -static_cast<int>(ahead)};
  // After the controller, so a row switched on as it comes into sight is faded in the same
  // frame rather than showing the fade it had when it left.
  list.AddComponent<ZelboHelpers::ScrollEdgeFade>().scrollRect = scroll;
  return {scroll, rowsT, layout, controller};
}

}  // namespace scenes
