#pragma once
// Assets loaded by path: sprites (PNG, SVG, SVG made in code, pixels), fonts, audio clips,
// text and JSON data, and stored templates. A missing asset yields none, with a log line.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {

// Picture data as the game knows it; the backend turns it into GPU textures lazily and keys
// its cache by (this, version).
class Texture {
 public:
  enum class Source { File, SvgText, Pixels, RenderTarget };
  Source source = Source::Pixels;
  std::string path;                // File: absolute path of a .png or .svg
  std::string svg;                 // SvgText: the document, rasterised at width x height
  std::vector<std::uint32_t> pixels;  // Pixels / RenderTarget: RGBA8888 rows, top row first
  int width = 0, height = 0;
  std::uint64_t version = 0;       // bump when the content changes

  static std::shared_ptr<Texture> FromFile(const std::string& path, int width, int height);
  static std::shared_ptr<Texture> FromSvg(std::string svg, int width, int height);
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint32_t> rgba);
  static std::shared_ptr<Texture> RenderTarget(int width, int height);
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;  // the part of the texture, in texture pixels, origin top-left
  // Nine-slice borders in texture pixels: left, bottom, right, top.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  Vector2 size() const { return rect.size(); }

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> tex, std::string name = {});
};
using SpriteRef = std::shared_ptr<Sprite>;

// A font is a family the text renderer knows ("Sans", "SansBold", "Arabic", "ArabicBold",
// "Display"); the backend maps it to files and picks the Arabic face for Arabic runs.
struct Font {
  std::string family = "Sans";
  bool bold = false;
};
using FontRef = std::shared_ptr<Font>;

struct AudioClip {
  std::string name;
  std::string path;  // a .wav or .ogg file, or empty for a clip made in memory
  std::vector<std::int16_t> samples;  // mono 44.1 kHz, when made in memory
  float length = 0;                   // seconds
};
using AudioClipRef = std::shared_ptr<AudioClip>;

struct TextAsset {
  std::string name;
  std::string text;
};

class Resources {
 public:
  // The folder assets are read from (assets/ of the source tree or of the install).
  static void SetRoot(const std::string& dir);
  static const std::string& Root();

  // "Avatars/3" finds Avatars/3.png or Avatars/3.svg under the root, or a sprite registered
  // under that path. Cached: the same path gives the same sprite.
  static SpriteRef LoadSprite(const std::string& path);
  static std::vector<SpriteRef> LoadAllSprites(const std::string& folder);  // sorted by name
  static std::shared_ptr<TextAsset> LoadText(const std::string& path);      // .json or .txt
  static AudioClipRef LoadAudioClip(const std::string& path);               // .ogg or .wav
  static FontRef LoadFont(const std::string& family);

  // Assets made in code, e.g. pictures drawn as SVG by the game's art module.
  static void RegisterSprite(const std::string& path, std::function<SpriteRef()> make);
  static void RegisterText(const std::string& path, std::string text);
  static void RegisterAudioClip(const std::string& path, std::function<AudioClipRef()> make);
  // Stored templates (the singleton pattern looks them up by type name).
  static void RegisterTemplate(const std::string& name, Template t);
  static const Template* LoadTemplate(const std::string& name);

  // Sizes are read from PNG headers and SVG width/height/viewBox attributes; this reader
  // (the SDL backend installs one that decodes) answers for files those say nothing about.
  using ImageSizer = std::function<std::optional<Vector2>(const std::string& path)>;
  static void SetImageSizer(ImageSizer sizer);

  static void UnloadAll();  // drops caches and registrations (tests)
};

}  // namespace engine
