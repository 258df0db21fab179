#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/analytics.h"
#include "platform/engine/debug.h"
#include "platform/engine/threads.h"
#include "platform/engine/time.h"

namespace engine::analytics {

namespace {

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One write per line: with O_APPEND a line is never interleaved, and a crash can only cut
// the very last one short.
bool WriteAll(int fd, const std::string& bytes) {
  // A write may take only part of the bytes: if 60 of 100 go out, the next round asks for the
  // remaining 40 from offset 60. A result of 0 counts as failure, so the loop cannot spin without
  // progress.
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A file left with a torn last line gets a line break first, so the next event starts a
// line of its own.
bool EndsMidLine(int fd) {
  // An empty file, or one that cannot seek, has no torn line. Moving the offset here does no harm,
  // since O_APPEND puts each write at the end anyway.
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size <= 0) return false;
  char last = '\n';
  return ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

std::string EventLogFile::FilePath(const std::string& dataDir) { return dataDir + "/events.jsonl"; }

std::string EventLogFile::ToJsonLine(const AnalyticsEvent& event) {
  // The ordered type keeps parameters in the order given. A repeated name keeps its first place
  // but takes the last value.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const Parameter& p : event.parameters) params[p.name] = p.value;
  nlohmann::ordered_json line{{"time", event.timeMs}, {"event", event.name}, {"parameters", params}};
  // Indent -1 gives compact output, and line breaks inside strings are escaped, so an event stays
  // on one physical line. The replace handler swaps invalid UTF-8 for a replacement character
  // where the default would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<AnalyticsEvent> EventLogFile::Read(const std::string& path) {
  std::vector<AnalyticsEvent> out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return out;
  std::string all;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    all.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = all.find('\n', start);
    if (end == std::string::npos) break;  // the last line never ended: torn
    const nlohmann::json j = nlohmann::json::parse(all.begin() + static_cast<std::ptrdiff_t>(start),
                                                   all.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
    start = end + 1;
    if (!j.is_object() || !j.contains("event") || !j["event"].is_string()) continue;
    AnalyticsEvent e;
    e.name = j["event"].get<std::string>();
    if (j.contains("time") && j["time"].is_number_integer()) e.timeMs = j["time"].get<std::int64_t>();
    if (j.contains("parameters") && j["parameters"].is_object())
      for (const auto& [k, v] : j["parameters"].items())
        if (v.is_string()) e.parameters.push_back({k, v.get<std::string>()});
    out.push_back(std::move(e));
  }
  return out;
}

// Without threads each event is written as it is logged.
EventLogFile::EventLogFile(std::string path) : path_(std::move(path)) {
  if (kThreadsAvailable) writer_ = std::thread([this] { Run(); });
  else Open();
}

EventLogFile::~EventLogFile() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  else if (fd_ >= 0) ::close(fd_);
  JoinChecks();
}

void EventLogFile::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  std::string line = ToJsonLine({name, std::move(parameters), NowMs()}) + "\n";
  if (!kThreadsAvailable) {
    Write(std::move(line));
    ++queued_;
    ++written_;
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(line));
    ++queued_;
  }
  wake_.notify_one();
}

// Waits only for what was queued before the call: with queued_ at 5 and written_ at 3 it returns
// once written_ reaches 5, whatever is added meanwhile.
void EventLogFile::Flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = queued_;
  drained_.wait(lock, [&] { return written_ >= target; });
}

void EventLogFile::Open() {
  // A link in the log's place is not followed: the log never writes outside the data folder.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    const std::string why = errno == ELOOP ? "it is a link, which the game does not follow" : std::strerror(errno);
    const std::string message = "Analytics: cannot open " + path_ + ": " + why + "; events are not kept";
    Application::PostToMainThread([message] { Debug::LogError(message); });
  }
  needBreak_ = fd_ >= 0 && EndsMidLine(fd_);
}

void EventLogFile::Write(std::string line) {
  if (fd_ < 0) return;
  if (needBreak_) line.insert(line.begin(), '\n');
  needBreak_ = !WriteAll(fd_, line);  // a short write leaves a torn line behind it
  ::fdatasync(fd_);
}

void EventLogFile::Run() {
  Open();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (queue_.empty() && stop_) break;
    std::string line = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Write(std::move(line));
    lock.lock();
    ++written_;
    drained_.notify_all();
  }
  lock.unlock();
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine::analytics
