#include "rewards/ThemeView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_member.h"

using namespace engine;

namespace {

SpriteRef PictureOf(const nlohmann::json& j, const char* key, const std::string& where) {
  const std::string path = JsonMember(j, key, "", where);
  if (path.empty()) return nullptr;
  SpriteRef s = Resources::LoadSprite(path);
  if (!s) Debug::LogWarning(where + ": no picture '" + path + "'");
  return s;
}

std::vector<BonesDotView> DotsOf(const nlohmann::json& j, const char* key, const std::string& where) {
  std::vector<BonesDotView> out;
  const nlohmann::json* list = JsonList(j, key, where);
  if (!list) return out;
  for (const auto& d : *list) {
    BonesDotView dot;
    if (!d.is_object()) {
      Debug::LogWarning(where + ": an entry of '" + key + "' that is not an object is left out");
      continue;
    }
    dot.dotCount = JsonMember(d, "dotCount", -1, where);
    if (dot.dotCount < 0) {
      Debug::LogWarning(where + ": an entry of '" + key + "' without a number of pips is left out");
      continue;
    }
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
    const std::string where = "ThemeViewCollection: theme " + std::to_string(index++);
    if (!e.is_object()) {
      Debug::LogWarning(where + " skipped: not an object");
      continue;
    }
    ThemeView t;
    t.themeName = JsonMember(e, "themeName", "", where);
    t.rockFrontSprite = PictureOf(e, "rockFrontSprite", where);
    t.rockBackSprite = PictureOf(e, "rockBackSprite", where);
    t.rockSeparator = PictureOf(e, "rockSeparator", where);
    t.dotsScale = JsonMember(e, "dotsScale", t.dotsScale, where);
    t.needUseBGChilds = JsonMember(e, "needUseBGChilds", t.needUseBGChilds, where);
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
