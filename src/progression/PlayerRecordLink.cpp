#include "progression/PlayerRecordLink.h"

#include "online/PlayFabDataManager.h"

namespace PlayerRecordLink {
namespace {
AvatarIndexReader& Reader() {
  static AvatarIndexReader reader;
  return reader;
}
}  // namespace

void SetAvatarIndexReader(AvatarIndexReader reader) { Reader() = std::move(reader); }

std::optional<int> AvatarIndex() {
  if (const AvatarIndexReader& reader = Reader()) return reader();
  // The record is replaced whenever it is re-read: reach it through its owner each time.
  if (PlayFabDataManager* manager = PlayFabDataManager::Current.get()) return manager->playFabData.AvatarIndex;
  return std::nullopt;
}

}  // namespace PlayerRecordLink
