/*
 * Looks up display text and asset names by table, entry and locale code in JSON tables loaded
 * through Resources, and keeps the selected locale. Rendering goes through Find and LoadTable to
 * Fill, and falls back to the entry name with a logged warning. The selection, parsed tables,
 * warnings already given and change event sit in one shared state, which Reset returns to its
 * start. The font and sprite loaders use the same lookup, but the string they find names the asset
 * to load.
 */
#include "platform/localization.h"

#include <nlohmann/json.hpp>
#include <set>

namespace engine {

namespace {

struct Table {
  // Owning the asset, not just remembering its address, keeps the comparison in LoadTable sound: a
  // new asset cannot take the address of one still held here.
  std::shared_ptr<TextAsset> source;  // re-read when Resources hands out another asset
  // Find expects {"entry": {"en": "text", "ar": "text"}} and treats other shapes as not found.
  nlohmann::json entries;
};

struct State {
  int selected = 1;  // English until a locale is chosen
  std::map<std::string, Table> tables;
  // Holds "table/entry" for a missing table and "table/entry@code" for a missing text or asset.
  std::set<std::string> warned;
  Event<const Locale&> changed;
};

State& S() {
  static State state;
  return state;
}

// Order matters: State and Reset select index 1, which must stay English.
const std::vector<Locale> kLocales{{"ar", "Arabic", true}, {"en", "English", false}};

std::string TablePath(const std::string& table) { return "Localization/" + table; }

// The parsed table, or nullptr when its file is missing or unreadable.
const nlohmann::json* LoadTable(const std::string& table) {
  std::shared_ptr<TextAsset> asset = Resources::LoadText(TablePath(table));
  if (!asset) return nullptr;
  Table& t = S().tables[table];
  if (t.source != asset) {
    t.source = asset;
    // With exceptions off, malformed JSON gives a discarded value, which is not an object, so it
    // ends up as an empty table too. The source is already stored by then, so the error is logged
    // once per asset and not at each lookup.
    t.entries = nlohmann::json::parse(asset->text, nullptr, false);
    if (!t.entries.is_object()) {
      Debug::LogError("Localization: table " + table + " is not a JSON object of entries");
      t.entries = nlohmann::json::object();
    }
  }
  return &t.entries;
}

void WarnOnce(const std::string& key, const std::string& message) {
  if (S().warned.insert(key).second) Debug::LogWarning(message);
}

std::string Fill(std::string text, const std::map<std::string, int>& arguments) {
  for (const auto& [name, value] : arguments) {
    const std::string mark = "{" + name + "}";
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number. With n = 3 and max = 10, "{n} of {max}"
    // becomes "3 of 10"; a mark without an argument stays as written.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
      text.replace(at, mark.size(), number);
  }
  return text;
}

}  // namespace

const std::vector<Locale>& Localization::AvailableLocales() { return kLocales; }

int Localization::IndexOf(const Locale& locale) {
  for (std::size_t i = 0; i < kLocales.size(); ++i)
    if (kLocales[i] == locale) return static_cast<int>(i);
  return -1;
}

const Locale& Localization::SelectedLocale() { return kLocales[S().selected]; }
int Localization::SelectedLocaleIndex() { return S().selected; }

void Localization::SelectLocale(int index) {
  if (index < 0 || index >= static_cast<int>(kLocales.size())) {
    Debug::LogWarning("Localization: no locale at index " + std::to_string(index) + "; the locale stays " +
                      SelectedLocale().code);
    return;
  }
  // Choosing the current locale again raises no event.
  if (index == S().selected) return;
  // Stored before the event, so a listener that asks for SelectedLocale gets the new one.
  S().selected = index;
  S().changed.Invoke(kLocales[index]);
}

void Localization::SelectLocale(const Locale& locale) {
  const int index = IndexOf(locale);
  if (index < 0) {
    Debug::LogWarning("Localization: no locale named " + locale.name);
    return;
  }
  SelectLocale(index);
}

Event<const Locale&>& Localization::SelectedLocaleChanged() { return S().changed; }

std::optional<std::string> Localization::Find(const std::string& table, const std::string& entry,
                                              const std::string& localeCode) {
  const nlohmann::json* t = LoadTable(table);
  if (!t) return std::nullopt;
  auto e = t->find(entry);
  if (e == t->end() || !e->is_object()) return std::nullopt;
  auto text = e->find(localeCode);
  if (text == e->end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

std::string Localization::Render(const std::string& table, const std::string& entry,
                                 const std::map<std::string, int>& arguments) {
  return RenderIn(SelectedLocale(), table, entry, arguments);
}

std::string Localization::RenderIn(const Locale& locale, const std::string& table, const std::string& entry,
                                   const std::map<std::string, int>& arguments) {
  const std::string& code = locale.code;
  if (auto text = Find(table, entry, code)) return Fill(*text, arguments);
  const std::string key = table + "/" + entry;
  // Find gives the same empty result for both failures, so the table is asked for again to tell
  // them apart. A missing table warns once per entry, a missing text once per entry and locale.
  if (!LoadTable(table))
    WarnOnce(key, "Localization: no table " + table + " for the entry \"" + entry + "\"");
  else
    WarnOnce(key + "@" + code, "Localization: no " + code + " text for \"" + entry + "\" in the table " + table);
  return entry;
}

void Localization::Reset() {
  State& s = S();
  s.selected = 1;
  s.tables.clear();
  s.warned.clear();
  // Drops the subscribers as well, and the return to English is not announced to them.
  s.changed.Clear();
}

std::optional<int> LocalizedString::GetArg(const std::string& name) const {
  auto it = arguments_.find(name);
  if (it == arguments_.end()) return std::nullopt;
  return it->second;
}

namespace {

// An asset table's value for the selected locale, warning once when it is missing.
std::optional<std::string> AssetValue(const std::string& table, const std::string& entry) {
  // An empty entry means no asset was asked for, so it gives no warning.
  if (entry.empty()) return std::nullopt;
  const std::string& code = Localization::SelectedLocale().code;
  if (auto value = Localization::Find(table, entry, code)) return value;
  WarnOnce(table + "/" + entry + "@" + code,
           "Localization: no " + code + " asset for \"" + entry + "\" in the table " + table);
  return std::nullopt;
}

}  // namespace

template <>
FontRef LocalizedAsset<Font>::Load(const std::string& table, const std::string& entry) {
  auto family = AssetValue(table, entry);
  return family ? Resources::LoadFont(*family) : nullptr;
}

template <>
SpriteRef LocalizedAsset<Sprite>::Load(const std::string& table, const std::string& entry) {
  auto path = AssetValue(table, entry);
  return path ? Resources::LoadSprite(*path) : nullptr;
}

}  // namespace engine
