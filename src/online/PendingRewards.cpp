#include "online/PendingRewards.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/data_file.h"

using namespace engine;

PendingRewards::PendingRewards(std::string path) : path_(std::move(path)) {}

std::string PendingRewards::PathIn(const std::string& dataDir) {
  if (dataDir.empty()) return {};
  return (std::filesystem::path(dataDir) / "pending-rewards.json").string();
}

void PendingRewards::Load() {
  if (loaded_) return;
  loaded_ = true;
  if (path_.empty()) return;
  // Unreadable: this run writes nothing down and pays what it earns at once.
  const std::optional<std::string> text = data_file::Load(path_, "pending rewards", usable_);
  if (!text) return;
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object() || !j.contains("rewards") || !j["rewards"].is_array())
    return data_file::SetAside(path_, "pending rewards");
  for (const nlohmann::json& e : j["rewards"]) {
    if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("coins") ||
        !e["coins"].is_number_integer()) {
      Debug::LogWarning("Ads: a pending reward without an id or coins is skipped");
      continue;
    }
    const long long coins = e["coins"].get<long long>();
    if (coins < 0 || coins > 1'000'000'000) {
      Debug::LogWarning("Ads: a pending reward of " + std::to_string(coins) + " coins is out of range; skipped");
      continue;
    }
    entries_.push_back({e["id"].get<std::string>(), static_cast<int>(coins),
                        e.contains("due") && e["due"].is_boolean() && e["due"].get<bool>()});
  }
}

const PendingRewards::Entry* PendingRewards::Find(const std::string& id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

bool PendingRewards::Put(const Entry& entry) {
  Load();
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == entry.id; });
  if (it != entries_.end()) {
    if (*it == entry) return true;
    *it = entry;
  } else {
    entries_.push_back(entry);
  }
  return Save();
}

bool PendingRewards::Remove(const std::vector<std::string>& ids) {
  Load();
  const auto gone = std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return std::find(ids.begin(), ids.end(), e.id) != ids.end();
  });
  if (gone == entries_.end()) return true;
  entries_.erase(gone, entries_.end());
  return Save();
}

bool PendingRewards::Save() const {
  if (path_.empty()) return true;
  if (!usable_) return false;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Entry& e : entries_) list.push_back({{"id", e.id}, {"coins", e.coins}, {"due", e.due}});
  std::string error;
  if (!data_file::Write(path_, nlohmann::ordered_json{{"rewards", list}}.dump(2) + "\n", error)) {
    Debug::LogError("Ads: could not write the pending rewards file " + path_ + ": " + error);
    return false;
  }
  return true;
}
