// Stand-in until the UI layer and Resources land: delete this file when merging the real ones.
// It lets the engine core link and be tested on its own meanwhile.
#include "platform/engine/internal.h"
#include "platform/engine/resources.h"

namespace engine {
namespace detail {
void ProcessUIEvents() {}
void CollectDraws(const std::vector<Scene*>&, DrawList&) {}
}  // namespace detail

namespace {
std::string& RootDir() {
  static std::string root;
  return root;
}
}  // namespace
void Resources::SetRoot(const std::string& dir) { RootDir() = dir; }
const std::string& Resources::Root() { return RootDir(); }
std::shared_ptr<TextAsset> Resources::LoadText(const std::string&) { return nullptr; }
const Template* Resources::LoadTemplate(const std::string&) { return nullptr; }
void Resources::UnloadAll() {}
}  // namespace engine
