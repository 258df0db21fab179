#pragma once
// Reading the picture-list data assets: a JSON object whose member holds picture paths.
// Bad text or a missing picture is logged; what can be read is kept.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace PictureListAsset {

// The asset's JSON object, or none (logged) when the text is not one.
std::optional<nlohmann::json> ParseObject(const engine::TextAsset& asset, const std::string& owner);

// The pictures at the paths listed under `member`; entries that are not paths or name no
// picture are logged and left out.
std::vector<engine::SpriteRef> LoadPictures(const nlohmann::json& object, const std::string& member,
                                            const std::string& owner);

// A member read as text: empty when missing or null, empty with a warning for other types.
std::string Text(const nlohmann::json& object, const std::string& member, const std::string& owner);

// The first picture whose name is `name`, or none.
engine::SpriteRef FindByName(const std::vector<engine::SpriteRef>& pictures, const std::string& name);

// An index from 0 to count - 2 (the last entry is never drawn), 0 for a single entry.
int DrawIndexSparingLast(int count);

}  // namespace PictureListAsset
