#pragma once
// The state that outlives scenes and engine contexts: the navigation history, the transition
// in progress and its texture, the static events of the services, the selected locale.

namespace ZelboHelpers {

// Puts all of it back as a fresh run has it. Tests call it between cases.
void ResetProcessState();

}  // namespace ZelboHelpers
