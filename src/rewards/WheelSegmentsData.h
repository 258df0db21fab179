#pragma once
// The fortune wheel's segments as the data asset "wheelSegments" lists them: the face
// picture and, clockwise from the top, each segment's id (its digits are the prize in
// coins) and the picture shown on it.

#include <string>
#include <vector>

struct WheelSegmentsData {
  struct Segment {
    std::string id;
    std::string picture;
  };
  std::string face;
  std::vector<Segment> segments;

  static constexpr const char* kAsset = "wheelSegments";

  // Unreadable text gives no segments; a segment without an id is left out. Both are logged.
  static WheelSegmentsData FromText(const std::string& text);
  static WheelSegmentsData Load();
};
