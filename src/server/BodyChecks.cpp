#include "server/BodyChecks.h"

#include <cstdint>
#include <limits>

namespace server {

namespace {

constexpr int kMaxDepth = 8;

std::optional<std::string> Fault(const nlohmann::json& j, const std::string& member, int depth) {
  using nlohmann::json;
  if (depth > kMaxDepth) return "the body is nested too deeply";
  switch (j.type()) {
    case json::value_t::object:
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key().find('\0') != std::string::npos) return "a member name holds a NUL character";
        if (auto f = Fault(it.value(), it.key(), depth + 1)) return f;
      }
      return std::nullopt;
    case json::value_t::array:
      for (const auto& e : j)
        if (auto f = Fault(e, member, depth + 1)) return f;
      return std::nullopt;
    case json::value_t::string:
      if (j.get_ref<const std::string&>().find('\0') != std::string::npos)
        return member + " holds a NUL character";
      return std::nullopt;
    case json::value_t::number_float: return member + " must be a whole number";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
      const bool wide = member == "Version";
      if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > (wide ? std::numeric_limits<std::uint32_t>::max()
                      : static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())))
          return member + " is out of range";
        return std::nullopt;
      }
      const auto v = j.get<std::int64_t>();
      if (wide ? v < 0 : (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()))
        return member + " is out of range";
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> BodyFault(const nlohmann::json& body) { return Fault(body, "the body", 0); }

}  // namespace server
