/*
 * Builds the theme collection from JSON, loading each picture as its path is read. Damage stays
 * local: a missing picture leaves a null sprite, a bad pip entry is dropped, and only an unusable
 * list costs all the themes. Callers get a collection in every case, possibly empty, never a null
 * pointer.
 */
#include "rewards/ThemeView.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

std::string TextOf(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

SpriteRef PictureOf(const nlohmann::json& j, const char* key, const std::string& where) {
  const std::string path = TextOf(j, key);
  // An absent path is a valid choice and gives no warning; only a path that fails to load does.
  if (path.empty()) return nullptr;
  SpriteRef s = Resources::LoadSprite(path);
  if (!s) Debug::LogWarning(where + ": no picture '" + path + "'");
  return s;
}

std::vector<BonesDotView> DotsOf(const nlohmann::json& j, const char* key, const std::string& where) {
  std::vector<BonesDotView> out;
  auto list = j.find(key);
  if (list == j.end() || !list->is_array()) return out;
  for (const auto& d : *list) {
    // The count must be an integer, but its range is not checked here. An entry whose picture is
    // missing is still kept, with a null sprite.
    if (!d.is_object() || !d.contains("dotCount") || !d["dotCount"].is_number_integer()) continue;
    BonesDotView dot;
    dot.dotCount = d["dotCount"].get<int>();
    dot.dotSprite = PictureOf(d, "dotSprite", where);
    out.push_back(std::move(dot));
  }
  return out;
}

}  // namespace

std::unique_ptr<ThemeViewCollection> ThemeViewCollection::FromAsset(const TextAsset& asset) {
  auto out = std::make_unique<ThemeViewCollection>();
  const nlohmann::json j = nlohmann::json::parse(asset.text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("themesList") || !j["themesList"].is_array()) {
    Debug::LogError("ThemeViewCollection: '" + asset.name + "' is not a theme list; no themes");
    return out;
  }
  int index = 0;
  for (const auto& e : j["themesList"]) {
    // The number advances for skipped entries too, so it names the position in the text: if entry
    // 1 is not an object, the next is still logged as theme 2.
    const std::string where = "ThemeViewCollection: theme " + std::to_string(index++);
    if (!e.is_object()) {
      Debug::LogWarning(where + " skipped: not an object");
      continue;
    }
    ThemeView t;
    t.themeName = TextOf(e, "themeName");
    t.rockFrontSprite = PictureOf(e, "rockFrontSprite", where);
    t.rockBackSprite = PictureOf(e, "rockBackSprite", where);
    t.rockSeparator = PictureOf(e, "rockSeparator", where);
    // A missing or wrongly typed value leaves the default set in ThemeView, here a scale of 1.
    if (auto s = e.find("dotsScale"); s != e.end() && s->is_number()) t.dotsScale = s->get<float>();
    if (auto b = e.find("needUseBGChilds"); b != e.end() && b->is_boolean()) t.needUseBGChilds = b->get<bool>();
    t.boneDotViewList = DotsOf(e, "boneDotViewList", where);
    t.tableBackground = PictureOf(e, "tableBackground", where);
    t.boneNumeralViewList = DotsOf(e, "boneNumeralViewList", where);
    out->themesList.push_back(std::move(t));
  }
  return out;
}

std::unique_ptr<ThemeViewCollection> ThemeViewCollection::Load() {
  if (auto asset = Resources::LoadText("themes")) return FromAsset(*asset);
  Debug::LogWarning("ThemeViewCollection: no theme list 'themes'; tiles keep their own pictures");
  return std::make_unique<ThemeViewCollection>();
}
