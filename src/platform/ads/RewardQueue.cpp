/*
 * Keeps the unclaimed and claimed reward ids in memory and mirrors them, with the serial number,
 * in a JSON file. Add and MarkClaimed load first, change copies of the lists, and take the copies
 * over only once Save has succeeded, so memory never runs ahead of a failed write. A number used
 * by NewId reaches the file with the next Save.
 */
#include "platform/ads/RewardQueue.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/engine/debug.h"

namespace engine::ads {

namespace fs = std::filesystem;

namespace {

// A missing key or a value that is no array gives an empty list; elements that are not strings are
// skipped without losing the rest.
std::vector<std::string> Ids(const nlohmann::json& j, const char* key) {
  std::vector<std::string> out;
  if (!j.contains(key) || !j[key].is_array()) return out;
  for (const auto& v : j[key])
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

// Left in place, the unreadable file would be replaced by the next Save and its content lost.
void SetAside(const std::string& path, const std::string& why) {
  std::error_code ec;
  const std::string aside = path + ".bad";
  fs::rename(path, aside, ec);
  Debug::LogError("Ads: the offline rewards file " + path + " " + why + "; set aside as " + aside);
}

}  // namespace

RewardQueue::RewardQueue(std::string path) : path_(std::move(path)) {}

void RewardQueue::Load() {
  if (loaded_) return;
  // Set even when nothing can be read, so a later call cannot overwrite rewards added in memory
  // since.
  loaded_ = true;
  if (path_.empty()) return;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken text gives a discarded value, which fails the object test
  // below.
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (!j.is_object()) return SetAside(path_, "could not be read");
  unclaimed_ = Ids(j, "unclaimed");
  claimed_ = Ids(j, "claimed");
  if (j.contains("serial") && j["serial"].is_number_integer()) serial_ = j["serial"].get<long long>();
}

std::string RewardQueue::NewId() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  // The serial number separates ids made within the same millisecond.
  return "reward-" + std::to_string(ms) + "-" + std::to_string(++serial_);
}

bool RewardQueue::Add(const std::string& id) {
  // Without this, an Add before Initialize would save a list lacking the rewards already in the
  // file.
  Load();
  std::vector<std::string> unclaimed = unclaimed_;
  unclaimed.push_back(id);
  if (!Save(unclaimed, claimed_)) return false;
  unclaimed_ = std::move(unclaimed);
  return true;
}

bool RewardQueue::MarkClaimed(const std::vector<std::string>& ids) {
  Load();
  std::vector<std::string> unclaimed, claimed = claimed_;
  for (const std::string& id : unclaimed_)
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) unclaimed.push_back(id);
  for (const std::string& id : ids) claimed.push_back(id);
  // Drops the oldest from the front: 64 kept ids plus 3 new ones make 67, so the first 3 go.
  if (claimed.size() > kClaimedKept) claimed.erase(claimed.begin(), claimed.end() - kClaimedKept);
  if (!Save(unclaimed, claimed)) return false;
  unclaimed_ = std::move(unclaimed);
  claimed_ = std::move(claimed);
  return true;
}

bool RewardQueue::Save(const std::vector<std::string>& unclaimed, const std::vector<std::string>& claimed) {
  if (path_.empty()) return true;
  const nlohmann::ordered_json j{{"unclaimed", unclaimed}, {"claimed", claimed}, {"serial", serial_}};
  const std::string temp = path_ + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << j.dump(2) << '\n';
    // Brings a write error out before the test below; the destructor would swallow it.
    out.flush();
    if (!out) {
      Debug::LogError("Ads: could not write the offline rewards file " + temp);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path_, ec);
  if (ec) {
    Debug::LogError("Ads: could not replace the offline rewards file " + path_ + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine::ads
