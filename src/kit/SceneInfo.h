#pragma once
// One entry of the navigation history: the scene to load, what its opener handed it, its
// stacking level and the callback that receives its result when it closes.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ZelboHelpers {

// A closing scene's result: a bool in this game (true confirmed, false declined) or none.
using SceneResult = std::any;
using CloseHandler = std::function<void(const SceneResult&)>;

class SceneInfo {
 public:
  SceneInfo(std::string name, std::any inputData, CloseHandler onClose, int level)
      : name(std::move(name)), inputData(std::move(inputData)), level(level), onClose(std::move(onClose)) {}

  std::string name;   // a scene path, or a bare scene name
  std::any inputData; // read by the opened scene when it starts
  int level = 0;      // 0: a base scene loaded alone; n > 0: an overlay n deep
  std::map<std::string, std::any> userInfo;  // free for callers
  CloseHandler onClose;

  // The input as T, or nullptr when there is none or it is of another type.
  template <class T> const T* Input() const { return std::any_cast<T>(&inputData); }
};

// Entries are shared: the history holds them and the scenes that read them keep them.
using SceneInfoPtr = std::shared_ptr<SceneInfo>;

}  // namespace ZelboHelpers
