#include "platform/engine/time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>

#include "platform/engine/context.h"
#include "platform/engine/debug.h"

namespace engine {

using detail::Ctx;

// ---------------------------------------------------------------- Time

float Time::deltaTime() { auto* c = Ctx(); return c ? c->delta : 0; }
float Time::unscaledDeltaTime() { auto* c = Ctx(); return c ? c->unscaledDelta : 0; }
double Time::time() { auto* c = Ctx(); return c ? c->time : 0; }
double Time::unscaledTime() { auto* c = Ctx(); return c ? c->unscaledTime : 0; }
float Time::timeScale() { auto* c = Ctx(); return c ? c->timeScale : 1; }
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so scaled time can stand still but is not asked to run backwards.
  if (auto* c = Ctx()) c->timeScale = scale < 0 ? 0 : scale;
}
long long Time::frameCount() { auto* c = Ctx(); return c ? c->frame : 0; }

// ---------------------------------------------------------------- Random

namespace {
std::mt19937_64& Rng() {
  static std::mt19937_64 rng{std::random_device{}()};
  return rng;
}
std::mt19937_64& SideRng() {
  static std::mt19937_64 rng{std::random_device{}()};
  return rng;
}
constexpr std::uint64_t kSideSalt = 0x9E3779B97F4A7C15ull;  // keeps the two sequences apart
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range yields the minimum, which also keeps the distribution's bounds in
  // order. Range(0, 3) draws 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Rng());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Both ends included: draw on a closed grid of 2^24 steps.
  const std::uint64_t steps = 1u << 24;
  // For Range(0, 1), k = 0 gives 0, k = 8388608 gives 0.5 and k = 16777216 gives exactly 1.
  const auto k = std::uniform_int_distribution<std::uint64_t>(0, steps)(Rng());
  return minInclusive + (maxInclusive - minInclusive) * static_cast<float>(static_cast<double>(k) / steps);
}

float Random::value() { return Range(0.0f, 1.0f); }
void Random::InitState(std::uint64_t seed) {
  Rng().seed(seed);
  SideRng().seed(seed ^ kSideSalt);
}
void Random::Randomize() {
  Rng().seed(std::random_device{}());
  SideRng().seed(std::random_device{}());
}

int Random::SideRange(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(SideRng());
}

// ---------------------------------------------------------------- Application and Screen

namespace {
struct Device {
  std::string dataDir;
  std::string deviceId;
  // The id file is there but cannot be read this run (access rights, a folder in its place,
  // a link): the run stays offline rather than log in as somebody new.
  bool deviceIdUnreadable = false;
  bool reachable = true;
  bool quit = false;
  std::vector<std::string> urls;
  std::string clipboard;
  int width = 1242, height = 2208;
  float dpi = 0;
  Vector2 reference{1242, 2208};
  Rect safeArea;
  bool hasSafeArea = false;
};
Device& Dev() {
  static Device d;
  return d;
}

// Accepts the shape NewId produces, 32 hex digits, in either letter case.
bool LooksLikeId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char ch : s)
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

// The first bytes of the id file, or none with the reason when it cannot be read. Links are
// not followed: the game's files are its own.
std::optional<std::string> ReadIdFile(const std::string& path, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = errno == ELOOP ? "it is a link" : std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a plain file";
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes(64, '\0');
  ssize_t n;
  do n = ::read(fd, bytes.data(), bytes.size());
  while (n < 0 && errno == EINTR);
  if (n < 0) why = std::strerror(errno);
  ::close(fd);
  if (n < 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(n));
  return bytes;
}

std::string NewId() {
  // Drawn from the system's source and not from Rng(), so a fixed seed does not make ids repeat.
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
  return id;
}
}  // namespace

int Application::targetFrameRate = 60;
ScreenOrientation Screen::orientation = ScreenOrientation::Portrait;
int Screen::sleepTimeout = -1;

std::string Application::deviceUniqueIdentifier() {
  Device& d = Dev();
  if (!d.deviceId.empty() || d.deviceIdUnreadable) return d.deviceId;
  if (d.dataDir.empty()) return d.deviceId = NewId();
  // Made once and kept in the data directory, so the backend account stays ours.
  namespace fs = std::filesystem;
  const fs::path file = fs::path(d.dataDir) / "device-id";
  std::error_code ec;
  if (fs::exists(fs::symlink_status(file, ec))) {
    std::string why;
    std::optional<std::string> read = ReadIdFile(file.string(), why);
    if (!read) {
      d.deviceIdUnreadable = true;
      Debug::LogError("device-id in " + d.dataDir + " cannot be read (" + why +
                      "): it is left as it is and this run stays offline; the account comes back "
                      "once the file can be read");
      return d.deviceId;
    }
    std::string id = std::move(*read);
    // Editors and other systems add line ends and blanks; they are no damage.
    const auto first = id.find_first_not_of(" \t\r\n\v\f");
    const auto last = id.find_last_not_of(" \t\r\n\v\f");
    id = first == std::string::npos ? std::string() : id.substr(first, last - first + 1);
    if (LooksLikeId(id)) return d.deviceId = id;
    // Each damaged id kept under its own name: a later one must not overwrite it.
    fs::path aside = fs::path(d.dataDir) / ("device-id.bad-" + std::to_string(std::time(nullptr)));
    for (int n = 2; fs::exists(aside, ec); ++n)
      aside = fs::path(d.dataDir) / ("device-id.bad-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n));
    Debug::LogError("device-id file is damaged; set aside as " + aside.filename().string() + " and a new id made");
    fs::rename(file, aside, ec);
  }
  d.deviceId = NewId();
  fs::create_directories(d.dataDir, ec);
  std::ofstream out(file, std::ios::trunc);
  out << d.deviceId << "\n";
  if (!out) Debug::LogError("could not write " + file.string());
  return d.deviceId;
}

NetworkReachability Application::internetReachability() {
  if (!Dev().reachable) return NetworkReachability::NotReachable;
  // Online means logged in as this device; without its id the run is offline.
  if (!Dev().dataDir.empty() && deviceUniqueIdentifier().empty()) return NetworkReachability::NotReachable;
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}
void Application::SetReachable(bool reachable) { Dev().reachable = reachable; }
std::string Application::persistentDataPath() { return Dev().dataDir; }
void Application::SetPersistentDataPath(const std::string& dir) {
  Dev().dataDir = dir;
  Dev().deviceId.clear();
  Dev().deviceIdUnreadable = false;
}
std::string Application::version() { return "1.0.0"; }
bool Application::isMobilePlatform() { return false; }
void Application::Quit() { Dev().quit = true; }
bool Application::quitRequested() { return Dev().quit; }
void Application::OpenURL(const std::string& url) {
  Debug::Log("open URL: " + url);
  Dev().urls.push_back(url);
}
const std::vector<std::string>& Application::openedURLs() { return Dev().urls; }
std::string Application::clipboard() { return Dev().clipboard; }
void Application::SetClipboard(const std::string& text) { Dev().clipboard = text; }

void Application::PostToMainThread(std::function<void()> fn) {
  auto* c = Ctx();
  if (!c) return;
  // Guards the list against callers on other threads; RunAfterFrames takes no lock, so it belongs
  // on the main thread.
  std::lock_guard lock(c->postMutex);
  c->posted.push_back(std::move(fn));
}

void Application::RunAfterFrames(int frames, std::function<void()> fn) {
  auto* c = Ctx();
  if (!c) return;
  // Called in frame 100, a count of 5 is stored as frame 105, and 0 or less as 101, never the
  // current frame.
  c->later.emplace_back(c->frame + (frames < 1 ? 1 : frames), std::move(fn));
}

int Screen::width() { return Dev().width; }
int Screen::height() { return Dev().height; }
float Screen::dpi() { return Dev().dpi; }
void Screen::SetResolution(int w, int h, float dpi) {
  Dev().width = w;
  Dev().height = h;
  Dev().dpi = dpi;
}
Rect Screen::safeArea() {
  // Until an area is set, the whole screen counts as safe and follows later changes of resolution.
  if (Dev().hasSafeArea) return Dev().safeArea;
  return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}
void Screen::SetSafeArea(Rect area) {
  Dev().safeArea = area;
  Dev().hasSafeArea = true;
}

Vector2 Screen::referenceSize() { return Dev().reference; }
void Screen::SetReferenceSize(Vector2 size) { Dev().reference = size; }

namespace detail {
void ResetDeviceState(const EngineConfig& config) {
  Device& d = Dev();
  // Copied before the record is overwritten, so a configuration without a directory keeps the old
  // one. The cached id, clipboard, opened URLs and quit request are all dropped.
  const std::string keptDir = d.dataDir;
  d = Device{};
  d.dataDir = config.dataDir.empty() ? keptDir : config.dataDir;
  d.reachable = config.reachable;
  d.reference = config.referenceSize;
  d.width = static_cast<int>(config.referenceSize.x);
  d.height = static_cast<int>(config.referenceSize.y);
  // Seed 0 means "no fixed seed": the generator carries on from its present state.
  if (config.seed != 0) Random::InitState(config.seed);
}
}  // namespace detail

}  // namespace engine
