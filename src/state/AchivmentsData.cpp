/*
 * Converts the progress record to and from JSON, reading each member on its own so that one bad
 * value does not stop the others from loading.
 */
#include "state/AchivmentsData.h"

#include <cstdint>

nlohmann::ordered_json AchivmentsData::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["rank"] = rank;
  j["gamesRow"] = gamesRow;
  j["roundRow"] = roundRow;
  j["gamesPlayed"] = gamesPlayed;
  return j;
}

bool AchivmentsData::FromJson(const nlohmann::json& json, AchivmentsData& out) {
  out = AchivmentsData{};
  if (!json.is_object()) return false;
  bool ok = true;
  const auto read = [&](const char* member, int& field) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return;
    if (it->is_number_integer()) {
      // The unsigned case is tested first because 18446744073709551615 read as a signed 64-bit
      // number would become -1 and pass the range check.
      if (it->is_number_unsigned() ? it->get<std::uint64_t>() <= INT32_MAX
                                   : it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX) {
        field = it->get<int>();
        return;
      }
    }
    ok = false;
  };
  read("rank", out.rank);
  read("gamesRow", out.gamesRow);
  read("roundRow", out.roundRow);
  read("gamesPlayed", out.gamesPlayed);
  return ok;
}
