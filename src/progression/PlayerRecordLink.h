#pragma once
// The badge needs one value of the human's player record, which the backend manager owns.
// It is read from the running manager's record; tests may install a reader of their own.

#include <functional>
#include <optional>

namespace PlayerRecordLink {

using AvatarIndexReader = std::function<std::optional<int>()>;

// Installs (or, with an empty function, removes) the reader of the record's AvatarIndex.
void SetAvatarIndexReader(AvatarIndexReader reader);
// The record's AvatarIndex (through the installed reader, else the running manager), or
// none when no record is available.
std::optional<int> AvatarIndex();

}  // namespace PlayerRecordLink
