#pragma once
// The name, coins and score record kept as JSON under "SaveData".

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct SaveData {
  std::optional<std::string> enteredName;  // none until the player types a name
  std::int64_t coins = 100;
  std::int64_t score = 0;

  nlohmann::ordered_json ToJson() const;
  // Tolerant: missing or null members keep their defaults; a member of the wrong kind keeps
  // its default and adds a line to `problems`. False when `json` is not an object.
  static bool FromJson(const nlohmann::json& json, SaveData& out, std::string* problems = nullptr);
};
