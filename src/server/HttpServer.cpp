#include "server/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace server::http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using tcp = asio::ip::tcp;

std::string Request::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        }))
      return v;
  return {};
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of a request target, percent-decoded; none when an escape is broken.
std::optional<std::string> DecodedPath(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string out;
  out.reserve(target.size());
  for (size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%') {
      out += target[i];
      continue;
    }
    if (i + 2 >= target.size()) return std::nullopt;
    const int hi = HexDigit(target[i + 1]), lo = HexDigit(target[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

}  // namespace

struct HttpServer::Impl {
  Impl(Settings s, Handler h, Refusal r, Logger l)
      : settings(std::move(s)),
        handler(std::move(h)),
        refusal(std::move(r)),
        logger(std::move(l)) {
    for (int i = 0; i < std::max(1, settings.workers); ++i) {
      loops.push_back(std::make_unique<asio::io_context>());
      // A loop without connections yet waits for them instead of returning.
      keepRunning.push_back(asio::make_work_guard(*loops.back()));
    }
    acceptor = std::make_unique<tcp::acceptor>(*loops.front());
  }
  ~Impl() {
    // The acceptor first, then each loop with the connections it still holds; the first loop
    // before the others, as an accept it still holds names a socket of another loop.
    acceptor.reset();
    keepRunning.clear();
    for (auto& loop : loops) loop.reset();
  }

  // Counts a new connection from `address`; false when a cap is reached.
  bool Admit(const std::string& address) {
    if (open.fetch_add(1) >= settings.maxConnections) {
      --open;
      return false;
    }
    if (std::find(settings.uncappedAddresses.begin(), settings.uncappedAddresses.end(), address) !=
        settings.uncappedAddresses.end())
      return true;
    std::lock_guard lock(mutex);
    int& n = perAddress[address];
    if (n >= settings.maxConnectionsPerAddress) {
      --open;
      if (n == 0) perAddress.erase(address);
      return false;
    }
    ++n;
    return true;
  }
  void Release(const std::string& address, bool counted) {
    --open;
    if (!counted) return;
    std::lock_guard lock(mutex);
    auto it = perAddress.find(address);
    if (it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
  }

  void Accept();

  Settings settings;
  Handler handler;
  Refusal refusal;
  Logger logger;
  // Before the loop and the pool: connections they still hold count themselves out on the way.
  std::atomic<int> open{0};
  std::atomic<bool> serving{false}, stopped{false};
  std::mutex mutex;
  std::unordered_map<std::string, int> perAddress;
  // One loop a thread: a connection lives on one loop, and its calls are served on that
  // loop's thread, with no hand-over between threads on the way.
  std::vector<std::unique_ptr<asio::io_context>> loops;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
  std::unique_ptr<tcp::acceptor> acceptor;
  size_t next = 0;
};

namespace {

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(HttpServer::Impl& server, tcp::socket socket, std::string remote, bool perAddress)
      : server_(server), stream_(std::move(socket)), remote_(std::move(remote)), perAddress_(perAddress) {}
  ~Connection() { server_.Release(remote_, perAddress_); }

  void Start() { AwaitRequest(); }
  auto executor() { return stream_.get_executor(); }

 private:
  // An idle keep-alive connection waits for the first byte of its next request.
  void AwaitRequest() {
    if (buffer_.size() > 0) return ReadRequest();
    // What the last request needed is given back while the connection waits.
    buffer_.shrink_to_fit();
    parser_.reset();
    stream_.expires_after(std::chrono::seconds(server_.settings.idleSeconds));
    stream_.async_read_some(buffer_.prepare(kFirstRead), [self = shared_from_this()](beast::error_code ec, size_t n) {
      if (ec) return self->Close();
      self->buffer_.commit(n);
      self->ReadRequest();
    });
  }

  void ReadRequest() {
    parser_.emplace();
    parser_->body_limit(server_.settings.maxBody);
    parser_->header_limit(static_cast<std::uint32_t>(server_.settings.maxHead));
    stream_.expires_after(std::chrono::seconds(server_.settings.requestSeconds));
    bhttp::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
      self->OnRequest(ec);
    });
  }

  void OnRequest(beast::error_code ec) {
    if (ec == bhttp::error::body_limit) return Refuse(413);
    if (ec == bhttp::error::header_limit) return Refuse(431);
    // A caller that went away, or took too long: nobody to answer.
    if (ec == beast::error::timeout || ec == bhttp::error::end_of_stream || ec == bhttp::error::partial_message ||
        ec == asio::error::eof ||
        ec == asio::error::connection_reset || ec == asio::error::operation_aborted)
      return Close();
    if (ec) return Refuse(400);
    auto message = parser_->release();
    Request req;
    req.method = std::string(message.method_string());
    req.remote = remote_;
    keepAlive_ = message.keep_alive();
    for (const auto& field : message) {
      std::string name(field.name_string());
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      req.headers.emplace_back(std::move(name), std::string(field.value()));
    }
    req.body = std::move(message.body());
    const auto target = message.target();
    auto path = DecodedPath(std::string_view(target.data(), target.size()));
    if (!path) return Refuse(400);
    req.path = std::move(*path);
    stream_.expires_never();
    // Served here, on this connection's loop: while a call waits for the store, the other
    // loops go on reading, answering and timing out everyone else's connections.
    Response res = server_.handler(req);
    if (server_.logger) server_.logger(req, res);
    Write(std::move(res), keepAlive_);
  }

  // A request the HTTP layer cannot take: answered, then the connection closes, as what
  // follows on it cannot be read reliably.
  void Refuse(int status) {
    Request req;
    req.method = "?";
    req.path = "?";
    req.remote = remote_;
    Response res = server_.refusal(status);
    if (server_.logger) server_.logger(req, res);
    Write(std::move(res), false);
  }

  void Write(Response res, bool keepAlive) {
    auto out = std::make_shared<bhttp::response<bhttp::string_body>>(static_cast<bhttp::status>(res.status), 11);
    out->set(bhttp::field::server, "dominoes-server");
    if (!res.contentType.empty()) out->set(bhttp::field::content_type, res.contentType);
    for (auto& [name, value] : res.headers) out->set(name, value);
    out->body() = std::move(res.body);
    out->keep_alive(keepAlive);
    out->prepare_payload();
    stream_.expires_after(std::chrono::seconds(server_.settings.requestSeconds));
    bhttp::async_write(stream_, *out, [self = shared_from_this(), out](beast::error_code ec, size_t) {
      if (ec || !out->keep_alive()) return self->Close();
      self->AwaitRequest();
    });
  }

  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

  static constexpr size_t kFirstRead = 1024;

  HttpServer::Impl& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_{8192};
  std::optional<bhttp::request_parser<bhttp::string_body>> parser_;
  std::string remote_;
  bool perAddress_;
  bool keepAlive_ = true;
};

}  // namespace

void HttpServer::Impl::Accept() {
  auto& loop = *loops[next++ % loops.size()];
  acceptor->async_accept(loop, [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
    if (!ec) {
      beast::error_code e;
      socket.set_option(tcp::no_delay(true), e);
      const auto endpoint = socket.remote_endpoint(e);
      std::string address = e ? std::string() : endpoint.address().to_string();
      const bool uncapped = std::find(settings.uncappedAddresses.begin(), settings.uncappedAddresses.end(),
                                      address) != settings.uncappedAddresses.end();
      if (!e && Admit(address)) {
        // Started on its own loop's thread, the only one that ever touches it.
        auto c = std::make_shared<Connection>(*this, std::move(socket), std::move(address), !uncapped);
        asio::post(c->executor(), [c] { c->Start(); });
      }
      else
        socket.close(e);  // over a cap: closed at once, costing nothing more
    }
    Accept();
  });
}

HttpServer::HttpServer(Settings settings, Handler handler, Refusal refusal, Logger logger)
    : impl_(std::make_unique<Impl>(std::move(settings), std::move(handler), std::move(refusal), std::move(logger))) {}

HttpServer::~HttpServer() { Stop(); }


int HttpServer::Bind() {
  beast::error_code ec;
  const auto address = asio::ip::make_address(impl_->settings.host, ec);
  if (ec) return -1;
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(impl_->settings.port));
  auto& a = *impl_->acceptor;
  a.open(endpoint.protocol(), ec);
  if (!ec) a.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) a.bind(endpoint, ec);
  if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return -1;
  return a.local_endpoint().port();
}

bool HttpServer::Serve() {
  if (!impl_->acceptor->is_open() || impl_->stopped) return false;
  impl_->Accept();
  std::vector<std::thread> more;
  for (size_t i = 1; i < impl_->loops.size(); ++i) more.emplace_back([this, i] { impl_->loops[i]->run(); });
  impl_->serving = true;
  impl_->loops.front()->run();
  // Calls already with a handler finish before their loops return.
  for (auto& t : more) t.join();
  impl_->serving = false;
  return true;
}

void HttpServer::Stop() {
  if (impl_->stopped.exchange(true)) return;
  for (auto& loop : impl_->loops) loop->stop();
}

bool HttpServer::running() const { return impl_->serving; }

int HttpServer::connections() const { return impl_->open; }

}  // namespace server::http
