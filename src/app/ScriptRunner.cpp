#include "app/ScriptRunner.h"

#include <algorithm>

#include "app/FrameLog.h"
#include "kit/NavigationManager.h"
#include "platform/engine.h"
#include "platform/localization.h"

namespace app {

using engine::Input;
using Kind = ScriptCommand::Kind;

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host, engine::Vector2 reference)
    : commands_(std::move(commands)), host_(host), reference_(reference) {}

void ScriptRunner::Next() {
  ++index_;
  // Time past the end of a command is dropped, not carried over: a 0.02 s wait at 1/60 s steps
  // ends after two frames, and the next command starts from 0 rather than 0.013.
  phase_ = 0;
  elapsed_ = 0;
  frames_ = 0;
}

engine::Vector2 ScriptRunner::Canvas(engine::Vector2 topLeft, bool bottom) const {
  if (mirror_ && engine::Localization::SelectedLocale().rightToLeft) topLeft.x = reference_.x - topLeft.x;
  if (bottom) {
    // The reference fits whole in the window; a taller window shows more below it.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w > 0 && h > 0) {
      const float unitsPerPixel = 1.f / std::min(w / reference_.x, h / reference_.y);
      topLeft.y += std::max(0.f, (h * unitsPerPixel - reference_.y) / 2);
    }
  }
  return ScriptToCanvas(topLeft, reference_);
}

bool ScriptRunner::BeforeFrame() {
  const bool more = Carry();
  if (more && frameLog_) frameLog_->FrameBegins();
  return more;
}

bool ScriptRunner::Carry() {
  while (index_ < commands_.size()) {
    const ScriptCommand& c = commands_[index_];
    switch (c.kind) {
      case Kind::Quit:
        index_ = commands_.size();
        return false;
      case Kind::Mirror:
        mirror_ = c.name == "on";
        Next();
        continue;
      case Kind::TimeScale:
        host_.SetClockScale(c.scale);
        Next();
        continue;
      case Kind::Type:
        if (phase_ == 1) {
          Next();
          continue;
        }
        Input::InjectText(c.name);
        phase_ = 1;
        return true;
      case Kind::Open:
        // As the game opens an overlay: pushed one level up; the load completes next frame.
        if (!engine::SceneRegistry::Has(c.name)) {
          engine::Debug::LogError("Script line " + std::to_string(c.line) + ": open: there is no scene \"" + c.name +
                                  "\" in the game; nothing was opened");
          failed_ = true;
        } else {
          ZelboHelpers::NavigationManager::PushScene(c.name, true);
        }
        Next();
        continue;
      case Kind::Shot:
        if (!host_.HasFrame()) return true;  // nothing drawn yet: one frame first
        if (!host_.SaveShot(c.name)) {
          engine::Debug::LogError("Script line " + std::to_string(c.line) + ": shot " + c.name + " was not written");
          failed_ = true;
        }
        Next();
        continue;
      case Kind::Wait:
        // A small slack so that 1/60 s steps add up to whole seconds.
        if (elapsed_ >= c.seconds - 1e-4f) {
          Next();
          continue;
        }
        return true;
      case Kind::Frames:
        if (frames_ >= c.frames) {
          Next();
          continue;
        }
        return true;
      case Kind::Tap:
      case Kind::Key:
        // Down for one frame, up the next, as a quick press.
        if (phase_ == 2) {
          Next();
          continue;
        }
        if (c.kind == Kind::Tap) {
          if (phase_ == 0)
            Input::InjectPointerDown(Canvas(c.from, c.fromBottom));
          else
            Input::InjectPointerUp(Canvas(c.from, c.fromBottom));
        } else {
          Input::InjectKey(c.key, phase_ == 0);
        }
        ++phase_;
        return true;
      case Kind::Drag:
        if (phase_ == 0) {
          Input::InjectPointerDown(Canvas(c.from, c.fromBottom));
          phase_ = 1;
          elapsed_ = 0;
          return true;
        }
        if (phase_ == 1) {
          const float t = c.seconds > 0 ? std::min(1.f, elapsed_ / c.seconds) : 1.f;
          Input::InjectPointerMove(engine::Vector2::Lerp(Canvas(c.from, c.fromBottom), Canvas(c.to, c.toBottom), t));
          if (t >= 1.f - 1e-4f) phase_ = 2;
          return true;
        }
        if (phase_ == 2) {
          Input::InjectPointerUp(Canvas(c.to, c.toBottom));
          phase_ = 3;
          return true;
        }
        Next();
        continue;
      case Kind::Press:
        if (phase_ == 1) {
          Next();
          continue;
        }
        Input::InjectPointerDown(Canvas(c.from, c.fromBottom));
        phase_ = 1;
        return true;
      case Kind::Move: {
        // From wherever the pointer is, in canvas units.
        if (phase_ == 0) {
          moveFrom_ = Input::mousePosition();
          elapsed_ = 0;
          phase_ = 1;
        }
        if (phase_ == 2) {
          Next();
          continue;
        }
        const float t = c.seconds > 0 ? std::min(1.f, elapsed_ / c.seconds) : 1.f;
        Input::InjectPointerMove(engine::Vector2::Lerp(moveFrom_, Canvas(c.to, c.toBottom), t));
        if (t >= 1.f - 1e-4f) phase_ = 2;
        return true;
      }
      case Kind::Release:
        if (phase_ == 1) {
          Next();
          continue;
        }
        Input::InjectPointerUp(Input::mousePosition());
        phase_ = 1;
        return true;
    }
  }
  return false;
}

void ScriptRunner::AfterFrame(float advanced) {
  if (frameLog_) frameLog_->FrameEnds(index_ < commands_.size() ? commands_[index_].line : 0);
  elapsed_ += advanced;
  ++frames_;
}

}  // namespace app
