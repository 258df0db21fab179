#pragma once
// Checks of a request body before it becomes a request type. The JSON reader would wrap a
// number too wide for its member and the databases cut text at a NUL, so both are refused
// here, while the JSON still says what was sent.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace server {

// Why the body is refused, or none: every number a whole number of 32 bits ("Version"
// unsigned), no text with a NUL character, no nesting deeper than the requests have.
std::optional<std::string> BodyFault(const nlohmann::json& body);

}  // namespace server
