// Which backend the game plays against: --backend, else settings.json in the data folder,
// else the embedded one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/BackendChoice.h"
#include "app/Options.h"
#include "platform/web.h"

namespace fs = std::filesystem;

TEST(BackendChoice, TheFlagWinsOverTheSettingsFileAndABadFileMeansTheEmbeddedBackend) {
  const fs::path dir = fs::temp_directory_path() / ("dominoes-choice-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  struct Case {
    const char* what;
    const char* file;  // nullptr: no settings file
    std::vector<std::string> args;
    std::string url;
  } cases[] = {
      {"nothing given", nullptr, {}, ""},
      {"the flag", nullptr, {"--backend", "http://127.0.0.1:9000"}, "http://127.0.0.1:9000"},
      {"the file", R"({"backend": "http://10.0.0.2:8080"})", {}, "http://10.0.0.2:8080"},
      {"flag and file", R"({"backend": "http://10.0.0.2:8080"})", {"--backend=http://a:1"}, "http://a:1"},
      {"a file that is not JSON", "backend = http://x", {}, ""},
      {"a file with another type", R"({"backend": 8080})", {}, ""},
  };
  for (const Case& c : cases) {
    fs::remove(dir / "settings.json");
    if (c.file) std::ofstream(dir / "settings.json") << c.file;
    std::vector<std::string> args = c.args;
    args.push_back("--data-dir=" + dir.string());
    const auto parsed = app::ParseOptions(args, {"", "/home/ana"});
    ASSERT_TRUE(parsed.ok()) << c.what << ": " << parsed.error;
    EXPECT_EQ(app::BackendUrl(parsed.options), c.url) << c.what;
    // The time endpoint goes to the same server, or is answered in the game.
    const auto web = app::MakeWebClient(parsed.options);
    EXPECT_EQ(dynamic_cast<engine::web::HttpWeb*>(web.get()) != nullptr, !c.url.empty()) << c.what;
  }
  fs::remove_all(dir);
}
