#include "online/PlayFabData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <variant>

#include "platform/engine/debug.h"

namespace {

using Member = std::variant<std::string PlayFabData::*, int PlayFabData::*, bool PlayFabData::*, float PlayFabData::*>;
// A new record member needs an entry in the table below and a larger array size; without the entry
// it is neither saved nor loaded. Its type must be one of the four in Member.
struct Field {
  const char* name;
  Member member;
};

// The JSON form's members, in their fixed order.
const std::array<Field, 33> kFields{{
    {"PlayfabID", &PlayFabData::PlayfabID},
    {"AvatarIndex", &PlayFabData::AvatarIndex},
    {"DataDate", &PlayFabData::DataDate},
    {"CurrentWinsNumber", &PlayFabData::CurrentWinsNumber},
    {"UlvaroStreaks", &PlayFabData::UlvaroStreaks},
    {"Rank", &PlayFabData::Rank},
    {"Score", &PlayFabData::Score},
    {"FirstGame", &PlayFabData::FirstGame},
    {"FirstLaunch", &PlayFabData::FirstLaunch},
    {"MegaGift", &PlayFabData::MegaGift},
    {"PlayerHearts", &PlayFabData::PlayerHearts},
    {"PlayerChances", &PlayFabData::PlayerChances},
    {"PlayerCoins", &PlayFabData::PlayerCoins},
    {"GiftBarData", &PlayFabData::GiftBarData},
    {"CurrentArenaID", &PlayFabData::CurrentArenaID},
    {"UnlockedArenas", &PlayFabData::UnlockedArenas},
    {"GameplayOnboarding", &PlayFabData::GameplayOnboarding},
    {"ResultsOnboarding", &PlayFabData::ResultsOnboarding},
    {"MenuOnboarding", &PlayFabData::MenuOnboarding},
    {"HeartsGiftData", &PlayFabData::HeartsGiftData},
    {"TokensGiftData", &PlayFabData::TokensGiftData},
    {"SpinTheWheelData", &PlayFabData::SpinTheWheelData},
    {"GameThemeIndex", &PlayFabData::GameThemeIndex},
    {"SelectedLocale", &PlayFabData::SelectedLocale},
    {"Language", &PlayFabData::Language},
    {"MusicVolume", &PlayFabData::MusicVolume},
    {"SoundVolume", &PlayFabData::SoundVolume},
    {"SoundEnabled", &PlayFabData::SoundEnabled},
    {"MusicEnabled", &PlayFabData::MusicEnabled},
    {"DarkLightTheme", &PlayFabData::DarkLightTheme},
    {"Notifications", &PlayFabData::Notifications},
    {"Vibrations", &PlayFabData::Vibrations},
    {"OwnedThemes", &PlayFabData::OwnedThemes},
}};

// 0.7f written as 0.7, not as the double nearest to the float.
double ShortestDouble(float f) {
  if (!std::isfinite(f)) return 0.0;
  // The fewest digits that read back as the same float (what std::to_chars writes, which
  // the web build's standard library lacks for floats).
  char buf[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
    if (std::strtof(buf, nullptr) == f) break;
  }
  return std::strtod(buf, nullptr);
}

void ReadMembers(const nlohmann::ordered_json& json, PlayFabData& d);

// Only logs: the member was not touched, so it still holds the value the record was created with.
void Mistyped(const char* name, const nlohmann::ordered_json& v) {
  engine::Debug::LogWarning(std::string("PlayFabData: member ") + name + " holds a " + v.type_name() +
                            "; the default is kept");
}

}  // namespace

nlohmann::ordered_json PlayFabData::ToJson() const {
  // An ordered object keeps the order of insertion, which is the order of kFields.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const Field& f : kFields) {
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(this->*member)>;
          if constexpr (std::is_same_v<T, float>)
            j[f.name] = ShortestDouble(this->*member);
          else
            j[f.name] = this->*member;
        },
        f.member);
  }
  return j;
}

std::string PlayFabData::ToJsonText() const { return ToJson().dump(); }

std::vector<std::string> PlayFabData::Clamp() {
  std::vector<std::string> changed;
  const auto into = [&](const char* name, auto& v, auto lo, auto hi) {
    using T = std::remove_reference_t<decltype(v)>;
    T fixed = v;
    if constexpr (std::is_floating_point_v<T>) {
      // std::clamp would let NaN through, as ordering comparisons with it are false, so a
      // non-finite value is set to the upper end: a NaN volume becomes 1.
      if (!std::isfinite(fixed)) fixed = hi;
    }
    fixed = std::clamp(fixed, static_cast<T>(lo), static_cast<T>(hi));
    // NaN differs from every number, so this also reports a repaired one.
    if (fixed != v) {
      changed.emplace_back(name);
      v = fixed;
    }
  };
  constexpr int kMaxInt = std::numeric_limits<int>::max();
  constexpr int kMaxIndex = 9999;
  into("AvatarIndex", AvatarIndex, 0, kMaxIndex);
  // A stored 12 becomes 10 and is reported by name.
  into("CurrentWinsNumber", CurrentWinsNumber, 0, kStreakLength);
  into("UlvaroStreaks", UlvaroStreaks, 0, kMaxCount);
  into("Rank", Rank, 0, kMaxInt);
  into("Score", Score, 0, kMaxInt);
  into("PlayerHearts", PlayerHearts, 0, kMaxCount);
  into("PlayerChances", PlayerChances, 0, kMaxCount);
  into("PlayerCoins", PlayerCoins, 0, kMaxInt);
  into("GameThemeIndex", GameThemeIndex, 0, kMaxIndex);
  into("SelectedLocale", SelectedLocale, 0, 1);
  into("MusicVolume", MusicVolume, 0.0f, 1.0f);
  into("SoundVolume", SoundVolume, 0.0f, 1.0f);
  return changed;
}

PlayFabData PlayFabData::FromJson(const nlohmann::ordered_json& json, std::vector<std::string>* outOfRange) {
  PlayFabData d;
  if (!json.is_object()) {
    engine::Debug::LogWarning("PlayFabData: not a JSON object; defaults are used");
    return d;
  }
  ReadMembers(json, d);
  for (std::string& name : d.Clamp()) {
    if (outOfRange)
      outOfRange->push_back(std::move(name));
    else
      engine::Debug::LogWarning("PlayFabData: member " + name + " was out of range; it is brought into range");
  }
  return d;
}

namespace {

void ReadMembers(const nlohmann::ordered_json& json, PlayFabData& d) {
  for (const Field& f : kFields) {
    auto it = json.find(f.name);
    if (it == json.end()) continue;
    const auto& v = *it;
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(d.*member)>;
          if constexpr (std::is_same_v<T, std::string>) {
            if (v.is_null())
              d.*member = std::string();
            else if (v.is_string())
              d.*member = v.template get<std::string>();
            else
              Mistyped(f.name, v);
          } else if (v.is_null()) {
            // Only text may be unset; a null count or switch is damage, and says so.
            engine::Debug::LogWarning(std::string("PlayFabData: member ") + f.name +
                                      " is null; it reads as its default");
          } else if constexpr (std::is_same_v<T, bool>) {
            if (v.is_boolean())
              d.*member = v.template get<bool>();
            else
              Mistyped(f.name, v);
          } else if constexpr (std::is_same_v<T, float>) {
            if (v.is_number()) {
              // Narrowed within what a float holds; the range check comes after.
              const double x = v.template get<double>();
              constexpr double most = std::numeric_limits<float>::max();
              d.*member = std::isnan(x) ? 0.0f : static_cast<float>(std::clamp(x, -most, most));
            }
            else
              Mistyped(f.name, v);
          } else {
            constexpr double lo = std::numeric_limits<int>::min();
            constexpr double hi = std::numeric_limits<int>::max();
            if (v.is_number_integer() || v.is_number_float()) {
              const double x = v.is_number_unsigned() ? static_cast<double>(v.template get<std::uint64_t>())
                               : v.is_number_integer() ? static_cast<double>(v.template get<std::int64_t>())
                                                       : v.template get<double>();
              if (x >= lo && x <= hi && std::floor(x) == x)
                d.*member = static_cast<int>(x);
              else
                Mistyped(f.name, v);
            } else {
              Mistyped(f.name, v);
            }
          }
        },
        f.member);
  }
}

}  // namespace

std::optional<PlayFabData> PlayFabData::FromJsonText(const std::string& text, std::vector<std::string>* outOfRange) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a parse error gives a discarded value. An array or a bare number is
  // refused here too, so the caller can tell a bad text from a default record.
  if (j.is_discarded() || !j.is_object()) {
    engine::Debug::LogError("PlayFabData: the text is not a JSON object (" + std::to_string(text.size()) +
                            " bytes); it is not read");
    return std::nullopt;
  }
  return FromJson(j, outOfRange);
}
