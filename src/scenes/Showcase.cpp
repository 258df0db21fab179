#include "scenes/Showcase.h"

#include <cmath>
#include <string>

#include "platform/tween.h"

namespace scenes {

using namespace engine;

namespace {

// Pip centres of one half (200 x 200) of an upright tile, by value.
std::string Pips(int value, int top) {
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

std::string ButtonSvg() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='520' height='150' viewBox='0 0 520 150'>"
         "<defs><linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='4' x2='0' y2='134'>"
         "<stop offset='0' stop-color='#FFD86B'/><stop offset='1' stop-color='#E8961C'/></linearGradient></defs>"
         "<rect x='4' y='10' width='512' height='136' rx='62' fill='#9C5A0E'/>"
         "<rect x='4' y='4' width='512' height='130' rx='62' fill='url(#g)'/>"
         "</svg>";
}

std::string RingSvg() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='160' viewBox='0 0 160 160'>"
         "<circle cx='80' cy='80' r='66' fill='none' stroke='#FFD86B' stroke-width='18'/></svg>";
}

GameObject& Place(Scene& scene, const std::string& name, RectTransform& parent, Vector2 pos, Vector2 size) {
  GameObject& obj = scene.CreateObject(name, &parent);
  obj.transform().anchoredPosition = pos;
  obj.transform().sizeDelta = size;
  return obj;
}

Text& Label(Scene& scene, const std::string& name, RectTransform& parent, Vector2 pos, Vector2 size,
            const std::string& text, float fontSize, Color color) {
  Text& t = Place(scene, name, parent, pos, size).AddComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.shadowColor = Color(0, 0, 0, 0.45f);
  t.shadowOffset = {4, -4};
  return t;
}

// A short wooden click, made in memory: a decaying 880 Hz tone with a soft attack.
AudioClipRef Click() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Showcase click";
  const int n = 44100 * 9 / 100;
  clip->samples.resize(n);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / 44100.f;
    const float env = std::min(1.f, t * 400.f) * std::exp(-t * 45.f);
    clip->samples[i] = static_cast<std::int16_t>(9000.f * env * std::sin(2 * Mathf::PI * 880.f * t));
  }
  clip->length = static_cast<float>(n) / 44100.f;
  return clip;
}

std::string TapText(int taps) {
  if (taps == 0) return "Not tapped yet";
  return "Tapped " + std::to_string(taps) + (taps == 1 ? " time" : " times");
}

}  // namespace

void BuildShowcase(Scene& scene) {
  GameObject& root = scene.CreateObject("Canvas");
  root.AddComponent<Canvas>();
  root.transform().StretchToParent();
  RectTransform& canvas = root.transform();

  GameObject& bg = scene.CreateObject("Background", &canvas);
  bg.transform().StretchToParent();
  Image& bgImage = bg.AddComponent<Image>();
  bgImage.sprite = Sprite::Create(Texture::FromSvg(BackgroundSvg(), 1242, 2208), "Felt");
  bgImage.raycastTarget = false;

  const Color cream = Color::FromHex(0xFFF4D6);
  Text& title = Label(scene, "Title", canvas, {0, 820}, {1100, 160}, "Dominoes", 120, Color::white());
  title.bold = true;
  Text& arabic = Label(scene, "ArabicTitle", canvas, {0, 660}, {1100, 160}, "دومينو", 104, cream);
  arabic.rightToLeft = true;
  arabic.bold = true;

  // A tile that slides across the table and turns, over and over.
  GameObject& tile = Place(scene, "Tile", canvas, {-230, 220}, {200, 400});
  Image& tileImage = tile.AddComponent<Image>();
  tileImage.sprite = Sprite::Create(Texture::FromSvg(TileSvg(6, 3), 200, 400), "Tile 6-3");
  tileImage.raycastTarget = false;
  RectTransform& t = tile.transform();
  Sequence moves = DOTween::Sequence();
  moves.Append(DOAnchorPos(t, {230, 120}, 1.2f).SetEase(Ease::InOutSine));
  moves.Join(DOLocalRotate(t, {0, 0, -90}, 1.2f).SetEase(Ease::InOutBack));
  moves.AppendInterval(0.4f);
  moves.Append(DOScale(t, 1.15f, 0.25f).SetEase(Ease::OutQuad));
  moves.Append(DOScale(t, 1.0f, 0.25f).SetEase(Ease::InQuad));
  moves.Append(DOAnchorPos(t, {-230, 220}, 1.2f).SetEase(Ease::InOutSine));
  moves.Join(DOLocalRotate(t, {0, 0, 0}, 1.2f).SetEase(Ease::InOutBack));
  moves.AppendInterval(0.4f);
  moves.SetLoops(-1, LoopType::Restart);
  moves.SetTarget(t);

  // A ring that fills and empties, as the turn timer of a seat does.
  GameObject& ring = Place(scene, "Ring", canvas, {440, 820}, {140, 140});
  Image& ringImage = ring.AddComponent<Image>();
  ringImage.sprite = Sprite::Create(Texture::FromSvg(RingSvg(), 160, 160), "Ring");
  ringImage.type = Image::Type::Filled;
  ringImage.fillMethod = Image::FillMethod::Radial360;
  ringImage.fillOrigin = 2;
  ringImage.fillAmount = 0.25f;
  ringImage.raycastTarget = false;
  DOFillAmount(ringImage, 1, 2.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

  // A line mixing Arabic with digits and a Latin name: runs of both directions in one line.
  Text& mixed = Label(scene, "MixedLine", canvas, {0, -360}, {1120, 120}, "فزت 7 مرات من 10 ضد Ahmed", 62, cream);
  mixed.rightToLeft = true;

  GameObject& button = Place(scene, "TapButton", canvas, {0, -600}, {520, 150});
  Image& buttonImage = button.AddComponent<Image>();
  buttonImage.sprite = Sprite::Create(Texture::FromSvg(ButtonSvg(), 520, 150), "Button");
  Button& tap = button.AddComponent<Button>();
  AudioSource& sound = button.AddComponent<AudioSource>();
  sound.clip = Click();
  Text& caption = Label(scene, "Caption", button.transform(), {0, 4}, {500, 130}, "Tap me", 64,
                        Color::FromHex(0x5A3308));
  caption.bold = true;
  caption.shadowColor = Color(1, 1, 1, 0.35f);
  caption.shadowOffset = {0, -3};

  Text& status = Label(scene, "Status", canvas, {0, -800}, {1100, 120}, TapText(0), 56, Color::white());
  Ref<Text> statusRef(status);
  auto taps = std::make_shared<int>(0);
  Ref<AudioSource> soundRef(sound);
  tap.onClick.Subscribe(status, [statusRef, soundRef, taps] {
    if (Text* s = statusRef.get()) s->text = TapText(++*taps);
    if (AudioSource* a = soundRef.get()) a->Play();
  });

  Text& note = Label(scene, "Note", canvas, {0, -1000}, {1100, 100}, "Drawn by our own engine on SDL2", 40,
                     cream.WithAlpha(0.7f));
  note.shadowColor = Color::clear();
}

}  // namespace scenes
