#pragma once
// A look at a store's write-ahead log before SQLite opens it. SQLite replays the log's frames
// up to the first one that fails its checksum and drops the rest without a word; this reads
// the log the same way, so that a log longer than what can be replayed is noticed.

#include <cstdint>
#include <string>

namespace engine {

struct WalCheck {
  std::uint64_t size = 0;     // bytes in the log file; 0 when there is none
  std::uint64_t applied = 0;  // bytes SQLite will replay: the header and the committed frames
  // Frames of this log (its own salts) that fail their checksum, or a header that does: the
  // changes in them will be lost. A log of an older generation behind the current frames, or
  // an unfinished last transaction, is not damage.
  bool damaged = false;

  static WalCheck Of(const std::string& walPath);
};

}  // namespace engine
