#pragma once
// The badge needs one value of the human's player record, which the backend manager owns.
// The manager installs a reader here when it starts; until then there is no record to read.

#include <functional>
#include <optional>

namespace PlayerRecordLink {

using AvatarIndexReader = std::function<std::optional<int>()>;

// Installs (or, with an empty function, removes) the reader of the record's AvatarIndex.
void SetAvatarIndexReader(AvatarIndexReader reader);
// The record's AvatarIndex, or none when no record is available.
std::optional<int> AvatarIndex();

}  // namespace PlayerRecordLink
