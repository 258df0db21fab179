/*
 * Builds a demonstration screen that shows drawing, text, animation, touch and sound working
 * together. The pictures are SVG strings put together in code and turned into textures, and the
 * click is computed sample by sample, so those parts need no picture or sound files. BuildShowcase
 * lays them out on one canvas, starts two endless animations and wires a button that counts taps,
 * rewrites a status line and plays the click. The words come from the localization table.
 */
#include "scenes/Showcase.h"

#include <cmath>
#include <string>

#include "platform/tween.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

// Pip centres of one half (200 x 200) of an upright tile, by value.
std::string Pips(int value, int top) {
  // Pips stand on a grid of three columns and three rows, 48 units apart. The rows are moved down
  // by top, so a value of 2 with top 196 gives circles at (52, 248) and (148, 344).
  const int l = 52, c = 100, r = 148;
  const int t = top + 52, m = top + 100, b = top + 148;
  std::vector<std::pair<int, int>> at;
  switch (value) {
    case 1: at = {{c, m}}; break;
    case 2: at = {{l, t}, {r, b}}; break;
    case 3: at = {{l, t}, {c, m}, {r, b}}; break;
    case 4: at = {{l, t}, {r, t}, {l, b}, {r, b}}; break;
    case 5: at = {{l, t}, {r, t}, {c, m}, {l, b}, {r, b}}; break;
    case 6: at = {{l, t}, {r, t}, {l, m}, {r, m}, {l, b}, {r, b}}; break;
    // A blank half, or a value outside 1 to 6, leaves the list empty, and the function returns an
    // empty string.
    default: break;
  }
  std::string out;
  for (auto [x, y] : at)
    out += "<circle cx='" + std::to_string(x) + "' cy='" + std::to_string(y) +
           "' r='19' fill='url(#pip)'/>";
  return out;
}

// An upright domino tile, 200 x 400: rounded ivory face, a dark divider with a brass
// spinner, and the pips of both halves.
std::string TileSvg(int top, int bottom) {
  // The face is 6 units shorter than the body behind it, and the strip left at the bottom reads as
  // the tile's thickness. For the same reason the lower pips start at 196 and not at 200, which
  // keeps them clear of that edge.
  return "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='400' viewBox='0 0 200 400'>"
         "<defs>"
         "<linearGradient id='face' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='200' y2='400'>"
         "<stop offset='0' stop-color='#FFFDF4'/><stop offset='1' stop-color='#EFE6CF'/></linearGradient>"
         "<radialGradient id='pip' cx='0.4' cy='0.35' r='0.7' fx='0.35' fy='0.3'>"
         "<stop offset='0' stop-color='#3A3A44'/><stop offset='1' stop-color='#101014'/></radialGradient>"
         "</defs>"
         "<rect x='3' y='3' width='194' height='394' rx='30' fill='#B9AE93'/>"
         "<rect x='3' y='3' width='194' height='388' rx='30' fill='url(#face)' stroke='#8F8570' stroke-width='3'/>"
         "<rect x='22' y='195' width='156' height='8' rx='4' fill='#2B2A2E'/>"
         "<circle cx='100' cy='199' r='11' fill='#C9A54A' stroke='#7D6428' stroke-width='3'/>" +
         Pips(top, 0) + Pips(bottom, 196) + "</svg>";
}

std::string BackgroundSvg() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='1242' height='2208' viewBox='0 0 1242 2208'>"
         "<defs><radialGradient id='felt' gradientUnits='userSpaceOnUse' cx='621' cy='930' fx='621' fy='930' r='1500'>"
         "<stop offset='0' stop-color='#2F8A63'/><stop offset='0.65' stop-color='#1B5E45'/>"
         "<stop offset='1' stop-color='#0D3326'/></radialGradient></defs>"
         "<rect width='1242' height='2208' fill='url(#felt)'/>"
         "<rect x='40' y='40' width='1162' height='2128' rx='48' fill='none' stroke='#D9B45A' "
         "stroke-opacity='0.35' stroke-width='6'/>"
         "</svg>";
}

// The face ends at 134 and the darker shape behind it at 146, which leaves a lip of 12 units. The
// caption is therefore placed at 71, a little above the middle of the 150.
std::string ButtonSvg() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='520' height='150' viewBox='0 0 520 150'>"
         "<defs><linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='4' x2='0' y2='134'>"
         "<stop offset='0' stop-color='#FFD86B'/><stop offset='1' stop-color='#E8961C'/></linearGradient></defs>"
         "<rect x='4' y='10' width='512' height='136' rx='62' fill='#9C5A0E'/>"
         "<rect x='4' y='4' width='512' height='130' rx='62' fill='url(#g)'/>"
         "</svg>";
}

// The ring is drawn closed; the Image's radial fill cuts it later. The stroke reaches from 57 to
// 75 units from the centre, so it stays inside the 80 available.
std::string RingSvg() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='160' viewBox='0 0 160 160'>"
         "<circle cx='80' cy='80' r='66' fill='none' stroke='#FFD86B' stroke-width='18'/></svg>";
}

constexpr const char* kTable = "Showcase";

// The shared look of this screen's texts. Best fit is off, so the size asked for is the size
// drawn, and a longer translation has to fit its box by itself.
kit::LabelStyle Caption(float size, Color color) {
  return kit::Body().Size(size).Fill(color).Outline(Color::clear(), 0).Shadow(Color(0, 0, 0, 0.45f), {4, -4}).BestFit(false);
}

// A short wooden click, made in memory: a decaying 880 Hz tone with a soft attack.
AudioClipRef Click() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Showcase click";
  // 90 milliseconds of sound: 44100 * 9 / 100 = 3969 samples, with no remainder.
  const int n = 44100 * 9 / 100;
  clip->samples.resize(n);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / 44100.f;
    // The rise reaches full level after 1 / 400 of a second, about 110 samples, which avoids a
    // hard edge at the start. The decay has brought the tone below 2 percent by the end, so the
    // cut there isn't heard.
    const float env = std::min(1.f, t * 400.f) * std::exp(-t * 45.f);
    // The envelope never exceeds 1, so samples stay within 9000 either way and fit the 16-bit
    // type.
    clip->samples[i] = static_cast<std::int16_t>(9000.f * env * std::sin(2 * Mathf::PI * 880.f * t));
  }
  clip->length = static_cast<float>(n) / 44100.f;
  return clip;
}

// No taps and one tap have sentences of their own, since a number put into the plural would read
// wrongly. Other counts fill the number into TappedTimes.
LocalizedString TapText(int taps) {
  if (taps == 0) return {kTable, "NotTapped"};
  if (taps == 1) return {kTable, "TappedOnce"};
  return LocalizedString(kTable, "TappedTimes").Arg("0", taps);
}

}  // namespace

void BuildShowcase(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Canvas", nullptr);
  root.AddComponent<Canvas>();
  RectTransform* canvas = &root.transform();

  Image& bgImage = kit::Stretch(scene, "Background", canvas).AddComponent<Image>();
  bgImage.sprite = Sprite::Create(Texture::FromSvg(BackgroundSvg(), 1242, 2208), "Felt");
  bgImage.raycastTarget = false;

  const Color cream = Color::FromHex(0xFFF4D6);
  kit::Label(scene, "Title", canvas, {621, 284}, {1100, 160}, {kTable, "Title"}, Caption(120, Color::white()).Bold());
  kit::Label(scene, "OtherTitle", canvas, {621, 444}, {1100, 160}, {kTable, "OtherTitle"}, Caption(104, cream).Bold());

  // A tile that slides across the table and turns, over and over.
  GameObject& tile = kit::Place(scene, "Tile", canvas, {391, 884}, {200, 400});
  Image& tileImage = tile.AddComponent<Image>();
  tileImage.sprite = Sprite::Create(Texture::FromSvg(TileSvg(6, 3), 200, 400), "Tile 6-3");
  tileImage.raycastTarget = false;
  RectTransform& t = tile.transform();
  // Join runs a step beside the one appended before it, so the tile slides and turns at once. A
  // round lasts 1.2 + 0.4 + 0.25 + 0.25 + 1.2 + 0.4 = 3.7 seconds.
  Sequence moves = DOTween::Sequence();
  moves.Append(DOAnchorPos(t, {230, 120}, 1.2f).SetEase(Ease::InOutSine));
  moves.Join(DOLocalRotate(t, {0, 0, -90}, 1.2f).SetEase(Ease::InOutBack));
  moves.AppendInterval(0.4f);
  moves.Append(DOScale(t, 1.15f, 0.25f).SetEase(Ease::OutQuad));
  moves.Append(DOScale(t, 1.0f, 0.25f).SetEase(Ease::InQuad));
  // The way back ends where the tile was placed: measured from the middle of the screen, (391,
  // 884) is 621 - 230 across and 1104 - 220 down. Change one and the other must follow, or the
  // tile jumps when the loop restarts.
  moves.Append(DOAnchorPos(t, {-230, 220}, 1.2f).SetEase(Ease::InOutSine));
  moves.Join(DOLocalRotate(t, {0, 0, 0}, 1.2f).SetEase(Ease::InOutBack));
  moves.AppendInterval(0.4f);
  moves.SetLoops(-1, LoopType::Restart);
  // Ties the whole sequence to the tile, so that it can be found and stopped through its target.
  moves.SetTarget(t);

  // A ring that fills and empties, as the turn timer of a seat does.
  GameObject& ring = kit::Place(scene, "Ring", canvas, {1061, 284}, {140, 140});
  Image& ringImage = ring.AddComponent<Image>();
  ringImage.sprite = Sprite::Create(Texture::FromSvg(RingSvg(), 160, 160), "Ring");
  ringImage.type = Image::Type::Filled;
  ringImage.fillMethod = Image::FillMethod::Radial360;
  ringImage.fillOrigin = 2;
  ringImage.fillAmount = 0.25f;
  ringImage.raycastTarget = false;
  // Yoyo plays the fill forwards and then backwards, 2.5 seconds each way. It starts from the 0.25
  // set above, so the ring swings between a quarter and full and is never empty.
  DOFillAmount(ringImage, 1, 2.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

  // A line mixing Arabic with digits and a Latin name: runs of both directions in one line.
  kit::Label(scene, "MixedLine", canvas, {621, 1464}, {1120, 120},
             LocalizedString(kTable, "MixedLine").Arg("0", 7).Arg("1", 10), Caption(62, cream));

  GameObject& button = kit::Place(scene, "TapButton", canvas, {621, 1704}, {520, 150});
  Image& buttonImage = button.AddComponent<Image>();
  buttonImage.sprite = Sprite::Create(Texture::FromSvg(ButtonSvg(), 520, 150), "Button");
  Button& tap = button.AddComponent<Button>();
  AudioSource& sound = button.AddComponent<AudioSource>();
  sound.clip = Click();
  kit::Label(scene, "Caption", &button.transform(), {260, 71}, {500, 130}, {kTable, "TapMe"},
             Caption(64, Color::FromHex(0x5A3308)).Bold().Shadow(Color(1, 1, 1, 0.35f), {0, -3}));

  Text& status = kit::Label(scene, "Status", canvas, {621, 1904}, {1100, 120}, TapText(0), Caption(56, Color::white()));
  // The count must outlive this function, so the handler keeps a shared copy of the pointer. A
  // plain local taken by reference would be gone by the first tap.
  auto taps = std::make_shared<int>(0);
  // The sound sits on the button, so both live as long as the status line's screen.
  tap.onClick.Subscribe(status, Bind(sound, [&status, taps](AudioSource& click) {
    // The count goes up before the text is chosen, so the first tap already shows TappedOnce.
    BindText(status, TapText(++*taps));
    click.Play();
  }));

  kit::Label(scene, "Note", canvas, {621, 2104}, {1100, 100}, {kTable, "Note"},
             Caption(40, cream.WithAlpha(0.7f)).Shadow(Color::clear(), {4, -4}));
}

}  // namespace scenes
