#pragma once
// Analytics events and push messages.
//
// Events carry a name and text parameters. The local service appends each event as one JSON
// line to a file ("events.jsonl" in the data folder) on a writer thread, so logging never
// waits on the disk; every line is written whole and flushed. A line torn by a crash is
// skipped by the reader and never joins the next one.
//
// Push messaging: a service hands a registration token and incoming messages to its
// handlers on the main thread. The local form makes a token once and delivers messages
// that the program (or a test) hands it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/event.h"

namespace engine::analytics {

struct Parameter {
  std::string name;
  std::string value;
  bool operator==(const Parameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<Parameter> parameters;
  std::int64_t timeMs = 0;  // wall clock, milliseconds since 1970
  bool operator==(const AnalyticsEvent& o) const { return name == o.name && parameters == o.parameters; }
};

// What the start-up dependency check answers.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* ToString(DependencyStatus status);

// The services' application object once the check has passed.
struct ServicesApp {
  std::string name = "[DEFAULT]";
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() { JoinChecks(); }
  virtual void LogEvent(const std::string& name, std::vector<Parameter> parameters) = 0;
  // Runs the check off the main thread; `answer` may be called on that thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
  virtual const ServicesApp& DefaultInstance() const;

  // The process-wide service: the one set, else one that only logs.
  static AnalyticsService& Current();
  static void SetCurrent(AnalyticsService* service);

 private:
  std::vector<std::thread> checks_;
  ServicesApp app_;

 protected:
  void JoinChecks();
};

// The standard group-joining event and its group-id parameter.
inline constexpr const char* kEventJoinGroup = "join_group";
inline constexpr const char* kParameterGroupId = "group_id";

// Appends events to a JSON-lines file on its own writer thread (where the build has threads).
class EventLogFile : public AnalyticsService {
 public:
  explicit EventLogFile(std::string path);
  ~EventLogFile() override;  // writes what is queued, then stops
  void LogEvent(const std::string& name, std::vector<Parameter> parameters) override;
  // Blocks until every event logged so far is on disk (tests, shutdown).
  void Flush();
  const std::string& path() const { return path_; }

  static std::string FilePath(const std::string& dataDir);  // <dataDir>/events.jsonl
  static std::string ToJsonLine(const AnalyticsEvent& event);  // no newline
  // Every whole, readable line of the file, in order; torn or foreign lines are skipped.
  static std::vector<AnalyticsEvent> Read(const std::string& path);

 private:
  void Run();
  void Open();  // the writer's: the file, and whether its last line was torn
  void Write(std::string line);
  std::string path_;
  int fd_ = -1;
  bool needBreak_ = false;
  std::mutex mutex_;
  std::condition_variable wake_, drained_;
  std::deque<std::string> queue_;
  std::uint64_t queued_ = 0, written_ = 0;
  bool stop_ = false;
  std::thread writer_;
};

// Keeps events in memory: tests, and a run that may not write to its data folder.
class TestAnalytics : public AnalyticsService {
 public:
  void LogEvent(const std::string& name, std::vector<Parameter> parameters) override;
  std::vector<AnalyticsEvent> events;
};

struct PushMessage {
  std::string from;
  std::string messageId;
  std::vector<Parameter> data;
};

class MessagingService {
 public:
  Event<const std::string&> TokenReceived;  // the device's registration token
  Event<const PushMessage&> MessageReceived;

  // Starts registration: the token arrives on the main thread on a following frame.
  void Register();
  // A message for the device, delivered to the handlers on the main thread.
  void Deliver(PushMessage message);
  const std::string& token() const { return token_; }

  static MessagingService& Current();  // one per process

 private:
  std::string token_;
};

}  // namespace engine::analytics
