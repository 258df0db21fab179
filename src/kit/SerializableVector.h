/*
 * Holds vector components as bare floats that convert to and from the engine's vectors, print as
 * bracketed text and go through nlohmann JSON as objects keyed by component name.
 */
#pragma once
// Plain float records for 2- and 3-component vectors, for records saved as JSON.

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace ZelboHelpers {

namespace detail {
inline std::string FormatComponent(float v) {
  std::ostringstream s;
  // Default stream precision keeps six significant digits, so 1234567 prints as 1.23457e+06 and
  // the text cannot restore every float.
  s << v;  // shortest natural form: 1, 1.5, -0.25
  return s.str();
}
}  // namespace detail

struct SerializableVector2 {
  float x = 0, y = 0;
  SerializableVector2() = default;
  SerializableVector2(float x_, float y_) : x(x_), y(y_) {}
  SerializableVector2(engine::Vector2 v) : x(v.x), y(v.y) {}  // NOLINT
  operator engine::Vector2() const { return {x, y}; }        // NOLINT
  std::string ToString() const { return "[" + detail::FormatComponent(x) + ", " + detail::FormatComponent(y) + "]"; }
  bool operator==(const SerializableVector2&) const = default;
};

struct SerializableVector3 {
  float x = 0, y = 0, z = 0;
  SerializableVector3() = default;
  SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  SerializableVector3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT
  operator engine::Vector3() const { return {x, y, z}; }            // NOLINT
  std::string ToString() const {
    return "[" + detail::FormatComponent(x) + ", " + detail::FormatComponent(y) + ", " + detail::FormatComponent(z) + "]";
  }
  bool operator==(const SerializableVector3&) const = default;
};

// A key missing from the JSON leaves that component at its default 0, while a value of the wrong
// type throws. The macros stay in the structs' namespace because the library finds the generated
// functions by argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SerializableVector2, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SerializableVector3, x, y, z)

}  // namespace ZelboHelpers
