#pragma once
// Small files of the data folder that the game replaces whole (queues, ledgers): read
// without following a symbolic link, and written beside the file, flushed to the disk and
// renamed over it, so a crash leaves the old contents or the new, never a torn mix.
//
// Reading tells three cases apart: no file yet, contents read, and a file that is there but
// cannot be read (no permission, a folder or a link in its place). Only the caller can tell
// damaged contents; a file that cannot be read must be left alone, as it may read next time.

#include <optional>
#include <string>

namespace engine::data_file {

enum class ReadState { Missing, Read, Unreadable };

struct ReadResult {
  ReadState state = ReadState::Missing;
  std::string text;   // the contents when Read
  std::string error;  // why, when Unreadable
};

ReadResult Read(const std::string& path);

// The start of a loader: the text to parse, or none when there is no file or it cannot be
// read. The latter is logged (`what` names the file for the player's log) and clears
// `usable`: nothing may be written over a file that may read another time.
std::optional<std::string> Load(const std::string& path, const std::string& what, bool& usable);

// Damaged contents: renamed to `path`.bad with a logged message.
void SetAside(const std::string& path, const std::string& what);

// Replaces `path` with `text`. False (with `error` set) when it could not; the old file is
// then untouched.
bool Write(const std::string& path, const std::string& text, std::string& error);

}  // namespace engine::data_file
