#include "state/GamesHistory.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/data_file.h"

using namespace engine;

namespace {

constexpr const char* kWhat = "games history";

nlohmann::ordered_json TileJson(const PlayedGame::Tile& t) { return nlohmann::ordered_json::array({t.top, t.bottom}); }

bool ReadTile(const nlohmann::json& j, PlayedGame::Tile& t) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) return false;
  const int a = j[0].get<int>(), b = j[1].get<int>();
  if (a < 0 || a > 6 || b < 0 || b > 6) return false;
  t = {a, b};
  return true;
}

std::string Text(const nlohmann::json& j, const char* member) {
  auto it = j.find(member);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Int(const nlohmann::json& j, const char* member) {
  auto it = j.find(member);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

const char* KindName(PlayedGame::MoveKind kind) {
  switch (kind) {
    case PlayedGame::MoveKind::Draw: return "draw";
    case PlayedGame::MoveKind::Pass: return "pass";
    default: return "play";
  }
}

nlohmann::ordered_json ToJson(const PlayedGame& g) {
  nlohmann::ordered_json hands = nlohmann::ordered_json::array();
  for (const auto& hand : g.hands) {
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    for (const auto& t : hand) tiles.push_back(TileJson(t));
    hands.push_back(tiles);
  }
  nlohmann::ordered_json moves = nlohmann::ordered_json::array();
  for (const auto& m : g.moves) {
    nlohmann::ordered_json move{{"seat", m.seat}, {"kind", KindName(m.kind)}};
    if (m.kind != PlayedGame::MoveKind::Pass) move["tile"] = TileJson(m.tile);
    if (m.kind == PlayedGame::MoveKind::Play) move["end"] = m.atTop ? "top" : "bottom";
    moves.push_back(move);
  }
  return {{"date", g.date},         {"mode", g.mode},       {"opponentEn", g.opponentEn},
          {"opponentAr", g.opponentAr}, {"strength", g.strength}, {"free", g.freeGame},
          {"won", g.won},
          {"points", g.points},     {"seconds", g.seconds}, {"hands", hands},
          {"moves", moves}};
}

// A game whose hands or moves do not read is left out; the others stay.
bool FromJson(const nlohmann::json& j, PlayedGame& g) {
  if (!j.is_object()) return false;
  g.date = Text(j, "date");
  g.mode = Text(j, "mode");
  g.opponentEn = Text(j, "opponentEn");
  g.opponentAr = Text(j, "opponentAr");
  g.strength = Text(j, "strength");
  auto free = j.find("free");
  g.freeGame = free != j.end() && free->is_boolean() && free->get<bool>();
  auto won = j.find("won");
  g.won = won != j.end() && won->is_boolean() && won->get<bool>();
  g.points = Int(j, "points");
  g.seconds = Int(j, "seconds");
  auto hands = j.find("hands");
  if (hands == j.end() || !hands->is_array() || hands->size() != 2) return false;
  for (int s = 0; s < 2; ++s) {
    if (!(*hands)[s].is_array()) return false;
    for (const auto& t : (*hands)[s]) {
      PlayedGame::Tile tile;
      if (!ReadTile(t, tile)) return false;
      g.hands[s].push_back(tile);
    }
  }
  auto moves = j.find("moves");
  if (moves == j.end() || !moves->is_array()) return false;
  for (const auto& m : *moves) {
    PlayedGame::Move move;
    if (!m.is_object()) return false;
    const std::string kind = Text(m, "kind");
    move.kind = kind == "draw" ? PlayedGame::MoveKind::Draw
                : kind == "pass" ? PlayedGame::MoveKind::Pass
                                 : PlayedGame::MoveKind::Play;
    if (move.kind != PlayedGame::MoveKind::Pass && (!m.contains("tile") || !ReadTile(m["tile"], move.tile))) return false;
    move.seat = Int(m, "seat");
    if (move.seat < 0 || move.seat > 1) return false;
    move.atTop = Text(m, "end") == "top";
    g.moves.push_back(move);
  }
  return true;
}

}  // namespace

GamesHistory::GamesHistory(std::string path) : path_(std::move(path)) {}

std::string GamesHistory::PathIn(const std::string& dataDir) {
  if (dataDir.empty()) return {};
  return (std::filesystem::path(dataDir) / "games-history.json").string();
}

void GamesHistory::Load() {
  if (loaded_) return;
  loaded_ = true;
  if (path_.empty()) return;
  const std::optional<std::string> text = data_file::Load(path_, kWhat, usable_);
  if (!text) return;
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object() || !j.contains("games") || !j["games"].is_array()) return data_file::SetAside(path_, kWhat);
  for (const nlohmann::json& e : j["games"]) {
    PlayedGame game;
    if (!FromJson(e, game)) {
      Debug::LogWarning("Games history: a game whose hands or moves do not read is skipped");
      continue;
    }
    if (games_.size() < kKept) games_.push_back(std::move(game));
  }
}

bool GamesHistory::Add(PlayedGame game) {
  Load();
  games_.insert(games_.begin(), std::move(game));
  if (games_.size() > kKept) games_.resize(kKept);
  return Save();
}

bool GamesHistory::Save() const {
  if (path_.empty()) return true;
  if (!usable_) return false;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PlayedGame& g : games_) list.push_back(ToJson(g));
  std::string error;
  if (!data_file::Write(path_, nlohmann::ordered_json{{"games", list}}.dump() + "\n", error)) {
    Debug::LogError("Games history: could not write " + path_ + ": " + error);
    return false;
  }
  return true;
}
