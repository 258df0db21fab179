// The shipped string tables: every entry reads in both languages, with the same arguments.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Collects the names between braces, so "{0} of {1}" gives 0 and 1. Being a set, it ignores order
// and repeats, which translations may change.
std::set<std::string> Arguments(const std::string& text) {
  std::set<std::string> out;
  static const std::regex mark(R"(\{([^{}]+)\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
    out.insert((*it)[1]);
  return out;
}

TEST(StringTables, EveryEntryHasEnglishAndArabicWithTheSameArguments) {
  const std::filesystem::path dir = std::filesystem::path(DOMINOES_SOURCE_DIR) / "assets" / "Localization";
  int tables = 0;
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    if (file.path().extension() != ".json") continue;
    ++tables;
    SCOPED_TRACE(file.path().filename().string());
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed JSON yields a discarded value, which the object check below
    // turns into a failure naming the table.
    const nlohmann::json table = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(table.is_object());
    for (const auto& [entry, texts] : table.items()) {
      SCOPED_TRACE(entry);
      ASSERT_TRUE(texts.is_object());
      // The key is tested first, because indexing a const object with a missing key is undefined.
      ASSERT_TRUE(texts.contains("en") && texts["en"].is_string());
      ASSERT_TRUE(texts.contains("ar") && texts["ar"].is_string());
      const std::string en = texts["en"], ar = texts["ar"];
      EXPECT_FALSE(en.empty());
      EXPECT_FALSE(ar.empty());
      EXPECT_EQ(Arguments(en), Arguments(ar));
    }
  }
  // Guards against passing on an empty folder, where the loop would check nothing.
  EXPECT_GE(tables, 5);
}

}  // namespace
