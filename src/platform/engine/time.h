#pragma once
// Frame time, randomness, input, and what the application knows of its device.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

class Time {
 public:
  static float deltaTime();           // scaled
  static float unscaledDeltaTime();
  static double time();               // scaled, since start
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long long frameCount();
  static constexpr float fixedDeltaTime = 0.02f;
};

// One engine random source. Unseeded in production; tests and the simulator may seed it.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);        // max excluded; min when empty
  static float Range(float minInclusive, float maxInclusive);  // both ends included
  static float value();                                        // [0, 1]
  static void InitState(std::uint64_t seed);
  static void Randomize();  // seeds from the system's entropy
  // A source apart from the game's, for draws that happen or not by outside events (a name
  // handed out when a login answers): they never move the numbers the games are dealt
  // from. Seeded from the system's entropy, and from the game's seed by InitState.
  static int SideRange(int minInclusive, int maxExclusive);
};

enum class KeyCode {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, F1, F2,
};
KeyCode KeyCodeFromName(const std::string& name);  // "A", "Escape", "Space"...; None if unknown

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
  int fingerId = 0;
  Vector2 position;  // canvas units, origin at the centre, y up
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Pointer (mouse and touch as one), keys and typed text. Backends inject; game code reads.
class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();  // canvas units, origin at the centre, y up
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::string& inputString();  // text typed this frame
  static bool multiTouchEnabled;

  // Injection (backends, scripts, tests). Applied at the start of the next frame.
  static void InjectPointerDown(Vector2 canvasPos);
  static void InjectPointerMove(Vector2 canvasPos);
  static void InjectPointerUp(Vector2 canvasPos);
  static void InjectKey(KeyCode k, bool down);
  static void InjectText(const std::string& utf8);
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class ScreenOrientation { Portrait, LandscapeLeft, AutoRotation };

class Application {
 public:
  static std::string deviceUniqueIdentifier();
  static NetworkReachability internetReachability();
  static void SetReachable(bool reachable);
  static std::string persistentDataPath();  // the data directory
  static void SetPersistentDataPath(const std::string& dir);
  static std::string version();
  static int targetFrameRate;
  static bool isMobilePlatform();
  static void Quit();
  static bool quitRequested();
  static void OpenURL(const std::string& url);  // logged on desktop
  static const std::vector<std::string>& openedURLs();
  static std::string clipboard();
  static void SetClipboard(const std::string& text);
  // Runs fn on the main thread at the start of the next frame; callable from any thread.
  static void PostToMainThread(std::function<void()> fn);
  // Main thread only: runs fn at the start of the frame `frames` frames from now (>= 1).
  static void RunAfterFrames(int frames, std::function<void()> fn);
};

class Screen {
 public:
  static int width();   // pixels of the window
  static int height();
  static float dpi();   // 0 when unknown
  static ScreenOrientation orientation;
  static int sleepTimeout;  // -1: never sleep
  static void SetResolution(int w, int h, float dpi);  // backends
  // The part of the screen clear of notches and bars, pixels from the bottom left; the
  // whole screen unless a backend says otherwise.
  static Rect safeArea();
  static void SetSafeArea(Rect area);
  // The canvas reference area (1242 x 2208 for this game, portrait).
  static Vector2 referenceSize();
  static void SetReferenceSize(Vector2 size);
};

}  // namespace engine
