#pragma once
// The start-up step of the program: what is brought up after the engine context exists and
// before the first scene loads, and taken down after the last frame. Services arrive here
// one by one (the key-value store in the data folder next, then the backend, ads and
// analytics); each reads its flags from Options.

#include <string>

#include "app/Options.h"

namespace app {

struct StartupStatus {
  bool ok = true;
  std::string error;
};

StartupStatus StartServices(const Options& options);
void StopServices();

// The assets folder: $DOMINOES_ASSETS, else assets/ of the source tree.
std::string AssetsDir();

}  // namespace app
