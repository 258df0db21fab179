#pragma once
// Where the rows of a scroll view stand in its viewport, computed with one pass of matrices
// per frame rather than a walk up the hierarchy per row (lists run to a thousand rows).

#include "platform/engine.h"

namespace ZelboHelpers {

class ListGeometry {
 public:
  ListGeometry(const engine::RectTransform& view, const engine::RectTransform* content)
      : viewFromWorld_(view.worldToLocal()),
        content_(content),
        viewFromContent_(content ? viewFromWorld_ * content->localToWorld() : engine::Matrix2D{}) {}

  struct Span {
    engine::Vector2 topLeft, bottomRight;  // in the viewport's local space
  };
  Span Of(const engine::RectTransform& row) const {
    const engine::Rect r = row.rect();
    if (content_ && row.parent() == content_ && row.localEulerAngles.x == 0 && row.localEulerAngles.y == 0) {
      const engine::Vector3 p = row.localPosition();
      const engine::Matrix2D m = viewFromContent_ * engine::Matrix2D::TRS(
          {p.x, p.y}, row.localEulerAngles.z, {row.localScale.x, row.localScale.y});
      return {m.MultiplyPoint({r.x, r.y + r.height}), m.MultiplyPoint({r.x + r.width, r.y})};
    }
    engine::Vector2 corners[4];
    row.GetWorldCorners(corners);
    return {viewFromWorld_.MultiplyPoint(corners[1]), viewFromWorld_.MultiplyPoint(corners[3])};
  }

  // The content's own space in the viewport's (identity without a content).
  const engine::Matrix2D& viewFromContent() const { return viewFromContent_; }

 private:
  engine::Matrix2D viewFromWorld_;
  const engine::RectTransform* content_;
  engine::Matrix2D viewFromContent_;
};

}  // namespace ZelboHelpers
