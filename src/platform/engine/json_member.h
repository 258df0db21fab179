#pragma once
// Typed reads of JSON members for the data assets the game ships with. A member that is
// missing or null reads as its default quietly; one of another type (a number where text
// belongs, a fraction or an out-of-range number where an int belongs) reads as its default
// too, with one warning naming the member, so a mistyped asset never stops the game.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"

namespace engine {

template <class T, class Json>
bool JsonHolds(const Json& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v.is_boolean();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v.is_string();
  } else if constexpr (std::is_integral_v<T>) {
    if (v.is_number_unsigned()) return v.template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (!v.is_number_integer()) return false;
    const auto n = v.template get<std::int64_t>();
    return n >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
           n <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
  } else {
    static_assert(std::is_floating_point_v<T>, "a JSON member is read as bool, text, an integer or a float");
    return v.is_number();
  }
}

template <class T>
const char* JsonKindName() {
  if constexpr (std::is_same_v<T, bool>) return "true or false";
  else if constexpr (std::is_same_v<T, std::string>) return "text";
  else if constexpr (std::is_integral_v<T>) return "a whole number in range";
  else return "a number";
}

// Says why a member is ignored: `owner: 'member' is a number, not text; ...`.
template <class Json>
void WarnWrongType(const Json& v, const std::string& member, const std::string& owner, const char* expected) {
  Debug::LogWarning(owner + ": '" + member + "' is " + (v.is_array() || v.is_object() ? "an " : "a ") + v.type_name() +
                    ", not " + expected + "; it reads as its default");
}

// `object[member]` as a T, or `fallback` (see above). `object` that is not an object gives the
// fallback quietly: its reader reports that once for the whole entry.
template <class T, class Json>
T JsonMember(const Json& object, const std::string& member, T fallback, const std::string& owner) {
  if (!object.is_object()) return fallback;
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return fallback;
  if (!JsonHolds<T>(*it)) {
    WarnWrongType(*it, member, owner, JsonKindName<T>());
    return fallback;
  }
  return it->template get<T>();
}

template <class Json>
std::string JsonMember(const Json& object, const std::string& member, const char* fallback, const std::string& owner) {
  return JsonMember<std::string>(object, member, std::string(fallback), owner);
}

// The list under `member`, or none: quietly when missing or null, with a warning when it is
// something else.
template <class Json>
const Json* JsonList(const Json& object, const std::string& member, const std::string& owner) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_array()) {
    WarnWrongType(*it, member, owner, "a list");
    return nullptr;
  }
  return &*it;
}

}  // namespace engine
