// Connections as an attacker holds them: idle keep-alives and slow senders cost no player a
// call, a request that takes too long to arrive is dropped, and one address cannot take
// every connection.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include "ServerHttpFixture.h"

using namespace server_tests;

namespace {

// A connection made by hand, to send part of a request or nothing at all.
class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~RawConnection() { close(fd_); }
  bool Send(const std::string& s) { return connected_ && write(fd_, s.data(), s.size()) == static_cast<ssize_t>(s.size()); }
  // What arrives within `seconds`, and whether the server closed the connection by then.
  std::pair<std::string, bool> Read(double seconds) {
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) return {got, true};
      got.append(buf, static_cast<size_t>(n));
    }
    return {got, false};
  }

 private:
  int fd_;
  bool connected_ = false;
};

class ConnectionsTest : public ServerHttpTest {
  server::ServerOptions Options() override {
    auto o = InProcessServer::Quiet();
    o.workers = 2;
    o.requestSeconds = 1;
    o.idleSeconds = 1;
    o.maxConnectionsPerAddress = 40;
    return o;
  }

 protected:
  int TimeStatus() {
    httplib::Client c(server_->url());
    c.set_read_timeout(3, 0);
    auto res = c.Get(engine::backend::kTimePath);
    return res ? res->status : -1;
  }
};

TEST_F(ConnectionsTest, IdleAndSlowConnectionsCostNoPlayerACall) {
  std::vector<std::unique_ptr<RawConnection>> held;
  const std::string ask = "GET /MobileGames/time.php HTTP/1.1\r\nHost: x\r\n\r\n";
  for (int i = 0; i < 15; ++i) {  // keep-alives that made a call and wait, far more than the workers
    held.push_back(std::make_unique<RawConnection>(server_->port()));
    ASSERT_TRUE(held.back()->Send(ask));
    EXPECT_NE(held.back()->Read(0.2).first.find("200 OK"), std::string::npos);
  }
  for (int i = 0; i < 15; ++i) {  // senders that stop in the middle of a request
    held.push_back(std::make_unique<RawConnection>(server_->port()));
    ASSERT_TRUE(held.back()->Send("POST /Client/GetLeaderboard HTTP/1.1\r\nHost: x\r\nContent-Le"));
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TimeStatus(), 200);
}

TEST_F(ConnectionsTest, ARequestThatTakesTooLongAndAnIdleConnectionAreClosed) {
  RawConnection slow(server_->port());
  ASSERT_TRUE(slow.Send("POST /Client/Login HTTP/1.1\r\nHost: x\r\n"));
  // A byte now and then does not keep it open: the whole request was due within a second.
  bool closed = false;
  for (int i = 0; i < 8 && !closed; ++i) {
    slow.Send("X");
    closed = slow.Read(0.25).second;
  }
  EXPECT_TRUE(closed);

  RawConnection idle(server_->port());
  ASSERT_TRUE(idle.Send("GET /MobileGames/time.php HTTP/1.1\r\nHost: x\r\n\r\n"));
  auto [answer, closedAfter] = idle.Read(3);
  EXPECT_NE(answer.find("200 OK"), std::string::npos);
  EXPECT_TRUE(closedAfter) << "closed once idle for a second";
}

class CappedTest : public ServerHttpTest {
  server::ServerOptions Options() override {
    auto o = InProcessServer::Quiet();
    o.maxConnectionsPerAddress = 3;
    return o;
  }
};

TEST_F(CappedTest, OneAddressHoldsAtMostItsShareOfConnections) {
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>(server_->port()));
  RawConnection extra(server_->port());
  EXPECT_TRUE(extra.Read(1).second) << "closed at once";
  held.pop_back();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  RawConnection again(server_->port());
  ASSERT_TRUE(again.Send("GET /MobileGames/time.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
  EXPECT_NE(again.Read(2).first.find("200 OK"), std::string::npos) << "a place was freed";
}

}  // namespace
