// Which backend the game plays against: --backend, else settings.json in the data folder,
// else the embedded one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/BackendChoice.h"
#include "app/LocalClients.h"
#include "app/Options.h"
#include "platform/engine/debug.h"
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

// A run that keeps to memory (another copy holds the folder) plays on an embedded backend of
// its own unless a server is named; the browser page always plays on the embedded one.
TEST(BackendChoice, AMemoryOnlyRunKeepsItsBackendOutOfTheDataFolderAndThePageNeverDialsOut) {
  const fs::path dir = fs::temp_directory_path() / ("dominoes-choice-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const auto plain = app::ParseOptions({"--data-dir=" + dir.string()}, {"", "/home/ana"});
  const auto served = app::ParseOptions({"--data-dir=" + dir.string(), "--backend", "http://127.0.0.1:9"}, {"", "/home/ana"});
  ASSERT_TRUE(plain.ok() && served.ok());
  const struct {
    const char* what;
    app::ClientMakers makers;
    const app::Options& options;
    bool memoryOnly;
    bool embedded;
    bool fileInFolder;
  } cases[] = {
      {"desktop, memory only", app::DesktopClients(), plain.options, true, true, false},
      {"desktop, memory only, a server", app::DesktopClients(), served.options, true, false, false},
      {"desktop, own folder", app::DesktopClients(), plain.options, false, true, true},
      {"page, a server named", app::EmbeddedClients(), served.options, false, true, true},
  };
  for (const auto& c : cases) {
    fs::remove(dir / "backend.db");
    {
      const auto backend = c.makers.backend(c.options, c.memoryOnly);
      EXPECT_EQ(dynamic_cast<engine::backend::EmbeddedBackend*>(backend.get()) != nullptr, c.embedded) << c.what;
      const auto web = c.makers.web(c.options);
      EXPECT_EQ(dynamic_cast<engine::web::HttpWeb*>(web.get()) == nullptr, c.embedded) << c.what;
    }
    EXPECT_EQ(fs::exists(dir / "backend.db"), c.fileInFolder) << c.what;
  }
  fs::remove_all(dir);
}

// A settings file the game cannot use is never ignored in silence: the log says what and why.
TEST(BackendChoice, ASettingsFileThatIsIgnoredSaysWhy) {
  const fs::path dir = fs::temp_directory_path() / ("dominoes-choice-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  std::vector<std::string> warnings;
  const int sink = engine::Debug::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level >= engine::LogLevel::Warning) warnings.push_back(line);
  });
  const std::string deep(100000, '[');
  struct Case {
    const char* what;
    std::string file;  // empty: a folder in its place
    std::string reason;
  } cases[] = {
      {"another type", R"({"backend": 42})", "\"backend\" is a number, not a server address"},
      {"not an object", R"(["http://10.0.0.2:8080"])", "holds a JSON array, not an object"},
      {"nested without end", deep, "is not JSON"},
      {"cut short", R"({"backend": "http://10.0.0.2:8080)", "is not JSON"},
      {"a folder", "", "not a plain file"},
  };
  const auto parsed = app::ParseOptions({"--data-dir=" + dir.string()}, {"", "/home/ana"});
  ASSERT_TRUE(parsed.ok());
  for (const Case& c : cases) {
    fs::remove_all(dir / "settings.json");
    if (c.file.empty()) fs::create_directory(dir / "settings.json");
    else std::ofstream(dir / "settings.json") << c.file;
    warnings.clear();
    EXPECT_EQ(app::BackendUrl(parsed.options), "") << c.what;
    ASSERT_EQ(warnings.size(), 1u) << c.what;
    EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << c.what << ": " << warnings[0];
    EXPECT_NE(warnings[0].find("the embedded backend is used"), std::string::npos) << warnings[0];
    // The clients it makes ask again, quietly.
    (void)app::MakeBackendClient(parsed.options);
    (void)app::MakeWebClient(parsed.options);
    EXPECT_EQ(warnings.size(), 1u) << c.what;
  }
  // No file, or a file without the member, is nothing to report.
  fs::remove_all(dir / "settings.json");
  warnings.clear();
  EXPECT_EQ(app::BackendUrl(parsed.options), "");
  std::ofstream(dir / "settings.json") << R"({"other": 1})";
  EXPECT_EQ(app::BackendUrl(parsed.options), "");
  EXPECT_TRUE(warnings.empty());
  engine::Debug::RemoveSink(sink);
  fs::remove_all(dir);
}
