#pragma once
// A player who has seen every tutorial: for tests whose subject is not a tutorial.

#include "online/PlayFabData.h"

namespace testing_support {

// Fills the record's three tutorial fields with every configured step marked as shown.
void MarkTutorialsDone(PlayFabData& record);

}  // namespace testing_support
