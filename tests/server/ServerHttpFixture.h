#pragma once
// An in-process server on an SQLite store of its own and an HTTP client to call it with the
// game's wire paths, for tests of what the server answers to calls made by hand.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "platform/backend/wire_json.h"

namespace server_tests {

using engine::backend::BackendOp;
using engine::backend::WirePath;
using nlohmann::json;

// Quiet options allowing `burst` calls per address, refilled only after minutes.
inline server::ServerOptions FewCallsPerAddress(double burst, std::vector<std::string> trustedProxies = {}) {
  auto o = InProcessServer::Quiet();
  o.callsPerSecondPerAddress = 0.01;
  o.burstPerAddress = burst;
  o.trustedProxies = std::move(trustedProxies);
  return o;
}

class ServerHttpTest : public ::testing::Test {
 protected:
  ServerHttpTest() : store_(server::OpenStorage((dir_.path() / "server.db").string(), 2)) {}
  void SetUp() override {
    ASSERT_TRUE(store_);
    server_ = std::make_unique<InProcessServer>(*store_, Options());
    http_ = std::make_unique<httplib::Client>(server_->url());
    http_->set_tcp_nodelay(true);
  }
  virtual server::ServerOptions Options() { return InProcessServer::Quiet(); }

  httplib::Result Call(BackendOp op, const std::string& body, const std::string& ticket = "",
                       httplib::Headers h = {}) {
    if (!ticket.empty()) h.emplace(engine::backend::kTicketHeader, ticket);
    return http_->Post(WirePath(op).c_str(), h, body, "application/json");
  }
  // Logs a device in; returns {player id, ticket}.
  std::pair<std::string, std::string> Login(const std::string& device) {
    auto res = Call(BackendOp::Login, json{{"AndroidDeviceId", device}, {"CreateAccount", true}}.dump());
    EXPECT_TRUE(res && res->status == 200);
    if (!res || res->status != 200) return {};
    auto j = json::parse(res->body);
    return {j["PlayFabId"], j[engine::backend::kTicketMember]};
  }
  static std::string ErrorOf(const httplib::Result& res) {
    if (!res) return "no answer";
    auto j = json::parse(res->body, nullptr, false);
    return std::to_string(res->status) + " " + (j.is_object() ? j.value("Error", std::string("?")) : "not JSON");
  }

  TempDir dir_{"http"};
  std::unique_ptr<server::Storage> store_;
  std::unique_ptr<InProcessServer> server_;
  std::unique_ptr<httplib::Client> http_;
};

}  // namespace server_tests
