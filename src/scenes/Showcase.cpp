#include "scenes/Showcase.h"

namespace scenes {

void BuildShowcase(engine::Scene&) {}

}  // namespace scenes
