#pragma once
// Where the programs read the game's assets: never the working folder, so a program started
// from anywhere finds its fonts, pictures and sounds.
//   1. $DOMINOES_ASSETS, when set;
//   2. beside the program: <its folder>/../share/dominoes/assets (an install under any prefix,
//      and the build tree, which links that place to the source tree's assets);
//   3. the prefix the build was configured to install into.

#include <string>

namespace app {

struct AssetsPlaces {
  std::string fromEnvironment;  // $DOMINOES_ASSETS; empty when unset
  std::string programPath;      // the running program's own file
  std::string installedDir;     // <prefix>/share/dominoes/assets of the configured install
};

// The first place of the list above that is a folder; when none is, the one beside the program
// (so the warnings about missing assets name where they were looked for).
std::string FindAssetsDir(const AssetsPlaces& places);

// FindAssetsDir for this process.
std::string AssetsDir();

}  // namespace app
