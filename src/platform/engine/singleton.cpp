/*
 * Turns a type_info into a readable name, with or without its namespaces.
 */
#include "platform/engine/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeFullName(const std::type_info& type) {
  int status = 0;
  // The demangler returns malloc'd memory, hence std::free; on failure the raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string TypeShortName(const std::type_info& type) {
  std::string full = TypeFullName(type);
  const auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
