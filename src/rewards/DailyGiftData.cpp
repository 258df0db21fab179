/*
 * Turns a gift's claim record into JSON text and back. Only text that is not a JSON object is
 * refused whole; a missing, null or mistyped field just keeps its default.
 */
#include "rewards/DailyGiftData.h"

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"

std::string DailyGiftData::ToJsonText() const {
  nlohmann::ordered_json json;
  json["LastTime"] = LastTime;
  json["day"] = day;
  json["FirstTime"] = FirstTime;
  if (SpinOwed != 0) json["SpinOwed"] = SpinOwed;
  return json.dump();
}

namespace {

template <class T>
void Read(const nlohmann::json& json, const char* name, T& into) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  // No conversion is tried: for a number field, 1 is taken, but "1", 1.0 and true are refused.
  const bool fits = std::is_same_v<T, std::string> ? it->is_string() : it->is_number_integer();
  if (!fits) {
    engine::Debug::LogWarning(std::string("DailyGiftData: \"") + name + "\" has the wrong type; its default is kept");
    return;
  }
  into = it->get<T>();
}

}  // namespace

std::optional<DailyGiftData> DailyGiftData::FromJsonText(const std::string& text) {
  // The false turns parse exceptions off: empty or broken text gives a discarded value, which
  // fails the object test below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  DailyGiftData data;
  Read(json, "LastTime", data.LastTime);
  Read(json, "day", data.day);
  Read(json, "FirstTime", data.FirstTime);
  Read(json, "SpinOwed", data.SpinOwed);
  return data;
}
