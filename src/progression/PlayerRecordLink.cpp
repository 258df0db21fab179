#include "progression/PlayerRecordLink.h"

namespace PlayerRecordLink {
namespace {
AvatarIndexReader& Reader() {
  static AvatarIndexReader reader;
  return reader;
}
}  // namespace

void SetAvatarIndexReader(AvatarIndexReader reader) { Reader() = std::move(reader); }

std::optional<int> AvatarIndex() {
  const AvatarIndexReader& reader = Reader();
  return reader ? reader() : std::nullopt;
}

}  // namespace PlayerRecordLink
