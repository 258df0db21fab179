#pragma once
// One coordinate at a time of a transform's placement, and a pivot change that keeps the
// rectangle where it is.

#include "platform/engine.h"

namespace ZelboHelpers {

class TransformUtils {
 public:
  static void SetPositionX(engine::Transform& t, float x);
  static void SetPositionY(engine::Transform& t, float y);
  static void SetPositionZ(engine::Transform& t, float z);
  static void SetLocalPositionX(engine::Transform& t, float x);
  static void SetLocalPositionY(engine::Transform& t, float y);
  static void SetLocalPositionZ(engine::Transform& t, float z);
  static void SetEulerAnglesX(engine::Transform& t, float x);
  static void SetEulerAnglesY(engine::Transform& t, float y);
  static void SetEulerAnglesZ(engine::Transform& t, float z);
  static void SetLocalScaleX(engine::Transform& t, float x);
  static void SetLocalScaleY(engine::Transform& t, float y);
  static void SetLocalScaleZ(engine::Transform& t, float z);
  static void SetWidth(engine::RectTransform& rt, float width);
  static void SetHeight(engine::RectTransform& rt, float height);
  static void SetPivot(engine::RectTransform& rt, engine::Vector2 pivot);
};

}  // namespace ZelboHelpers
