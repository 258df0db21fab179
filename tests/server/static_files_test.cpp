// The web build served beside the API: its files with the types a browser needs, and
// nothing outside its folder, however the path is written.

#include <gtest/gtest.h>

#include <fstream>

#include "ServerHttpFixture.h"

using namespace server_tests;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

class WebRootTest : public ServerHttpTest {
 protected:
  WebRootTest() {
    Write(web_.path() / "site" / "index.html", "<!doctype html>game");
    Write(web_.path() / "site" / "dominoes.wasm", std::string("\0asm\1\0\0\0", 8));
    Write(web_.path() / "site" / "dominoes.js", "var Module;");
    Write(web_.path() / "site" / "assets" / "tile.png", "PNG");
    Write(web_.path() / "site" / ".hidden", "secret");
    Write(web_.path() / "outside.txt", "secret");
    fs::create_symlink(web_.path() / "outside.txt", web_.path() / "site" / "link-out.txt");
    fs::create_symlink("/etc", web_.path() / "site" / "etc");
    fs::create_symlink("index.html", web_.path() / "site" / "home.html");
  }
  server::ServerOptions Options() override {
    auto o = InProcessServer::Quiet();
    o.webRoot = (web_.path() / "site").string();
    return o;
  }
  TempDir web_{"web"};
};

TEST_F(WebRootTest, TheWebBuildIsServedWithItsTypesBesideTheApi) {
  struct Case {
    const char* path;
    const char* type;
    std::string body;
  };
  for (const Case& c : {
           Case{"/", "text/html; charset=utf-8", "<!doctype html>game"},
           Case{"/index.html", "text/html; charset=utf-8", "<!doctype html>game"},
           Case{"/dominoes.wasm", "application/wasm", std::string("\0asm\1\0\0\0", 8)},
           Case{"/dominoes.js", "text/javascript; charset=utf-8", "var Module;"},
           Case{"/assets/tile.png", "image/png", "PNG"},
           Case{"/assets//tile.png", "image/png", "PNG"},
           Case{"/home.html", "text/html; charset=utf-8", "<!doctype html>game"},  // a link inside the folder
       }) {
    auto res = http_->Get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, 200) << c.path;
    EXPECT_EQ(res->get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_EQ(res->body, c.body) << c.path;
  }
  auto time = http_->Get(engine::backend::kTimePath);
  ASSERT_TRUE(time);
  EXPECT_EQ(time->get_header_value("Content-Type"), "text/plain");
  auto [id, ticket] = Login("device-web");
  EXPECT_FALSE(ticket.empty()) << "the API answers beside the files";
}

TEST_F(WebRootTest, NothingOutsideTheFolderIsServed) {
  for (const char* path : {"/../outside.txt", "/%2e%2e/outside.txt", "/assets/../../outside.txt",
                           "/%2E%2E%2Foutside.txt", "/..%5coutside.txt", "/link-out.txt", "/etc/passwd",
                           "/etc/hostname", "/.hidden", "/missing.js", "/assets/", "/index.html%00.png"}) {
    auto res = http_->Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_TRUE(res->status == 404 || res->status == 400) << path << " gave " << res->status;
    EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    EXPECT_EQ(res->body.find("root:"), std::string::npos) << path;
  }
}

}  // namespace
