/*
 * Converts the record to and from JSON, one member at a time. Reading starts from the defaults and
 * replaces just the members that have the right kind, so a bad one does not spoil the others, and
 * the complaints are joined with "; ".
 */
#include "state/SaveData.h"

nlohmann::ordered_json SaveData::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["enteredName"] = enteredName ? nlohmann::ordered_json(*enteredName) : nlohmann::ordered_json(nullptr);
  j["coins"] = coins;
  j["score"] = score;
  return j;
}

namespace {

void Note(std::string* problems, const std::string& line) {
  if (!problems) return;
  if (!problems->empty()) *problems += "; ";
  *problems += line;
}

void ReadInt64(const nlohmann::json& json, const char* member, std::int64_t& field, std::string* problems) {
  auto it = json.find(member);
  if (it == json.end() || it->is_null()) return;
  // The unsigned check refuses 9223372036854775808 and above, which would not fit the signed
  // field. A number such as 5.0 is refused too, since it is held as a float.
  if (it->is_number_integer() && !(it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX)) {
    field = it->get<std::int64_t>();
    return;
  }
  Note(problems, std::string(member) + " is not a 64-bit integer");
}

}  // namespace

bool SaveData::FromJson(const nlohmann::json& json, SaveData& out, std::string* problems) {
  // Reset before the object check, so a failed read leaves defaults and not old values.
  out = SaveData{};
  if (!json.is_object()) {
    Note(problems, "not a JSON object");
    return false;
  }
  if (auto it = json.find("enteredName"); it != json.end() && !it->is_null()) {
    if (it->is_string()) out.enteredName = it->get<std::string>();
    else Note(problems, "enteredName is not a text");
  }
  ReadInt64(json, "coins", out.coins, problems);
  ReadInt64(json, "score", out.score, problems);
  return true;
}
