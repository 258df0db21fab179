#include "platform/ads/RewardQueue.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/engine/data_file.h"
#include "platform/engine/debug.h"

namespace engine::ads {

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

}  // namespace

RewardQueue::RewardQueue(std::string path) : path_(std::move(path)) {}

void RewardQueue::Load() {
  if (loaded_) return;
  loaded_ = true;
  if (path_.empty()) return;
  // Unreadable: this run claims no offline rewards nor keeps new ones.
  const std::optional<std::string> text = data_file::Load(path_, "offline rewards", usable_);
  if (!text) return;
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) return data_file::SetAside(path_, "offline rewards");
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
  if (!usable_) return false;  // what the file holds is still to be read, another time
  const nlohmann::ordered_json j{{"unclaimed", unclaimed}, {"claimed", claimed}, {"serial", serial_}};
  std::string error;
  if (!data_file::Write(path_, j.dump(2) + "\n", error)) {
    Debug::LogError("Ads: could not write the offline rewards file " + path_ + ": " + error);
    return false;
  }
  return true;
}

}  // namespace engine::ads
