/*
 * Builds, inverts and takes apart affine matrices, and formats vectors with two decimals for text
 * output.
 */
#include "platform/engine/math.h"

#include <cstdio>

namespace engine {

Matrix2D Matrix2D::TRS(Vector2 t, float degrees, Vector2 s) {
  const float r = degrees * Mathf::Deg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  // Scales first, then rotates, then translates: 90 degrees with scale 2 sends (1, 0) to about (0,
  // 2), plus t.
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Matrix2D Matrix2D::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};  // degenerate (zero scale): identity keeps callers sane
  const float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

float Matrix2D::RotationDegrees() const { return std::atan2(b, a) * Mathf::Rad2Deg; }

// Lengths are never negative, so a mirrored axis reads back as a positive scale.
Vector2 Matrix2D::Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

std::string ToString(Vector2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
  return buf;
}

std::string ToString(Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

}  // namespace engine
