#pragma once
// Holds a piece to an edge of the real screen, inside its safe area, or stretches it with
// the screen's height. Screens are laid out in the reference area; a window of another
// shape shows more canvas past that area's edges (above and below on a tall phone, at the
// sides on a tablet), and what belongs to an edge follows it there: the piece moves by how
// far the safe area's edge lies past the reference area's, and back when the window changes.
// With no spare room (a 9:16 window without insets) nothing moves.

#include "platform/engine.h"

namespace ZelboHelpers {

class EdgeAnchor : public engine::Component {
 public:
  enum class Edge { Top, Bottom, Left, Right, Height, Cover };
  // Top, Bottom, Left, Right: moved with that edge. Height: grown with the top and bottom
  // edges both, the room on each side going to its own side. Cover: grown evenly (its shape
  // kept, a picture unstretched) to the window's top and bottom, insets or not, running past
  // the sides (a background).
  Edge edge = Edge::Bottom;

  // The canvas the window shows and its safe part, in reference units about the canvas
  // centre (y up).
  static engine::Rect VisibleArea();
  static engine::Rect SafeArea();
  // How far the safe area's edge lies past the reference area's on that side (negative when
  // an inset reaches into the reference area). Height: the top's and the bottom's together;
  // Cover: the window's height past the reference's.
  static float Spare(Edge edge);

  // Moves (and grows) the piece for the window as it is now, by the difference from what
  // was applied before.
  void Relayout();

  void Start() override { Relayout(); }
  void LateUpdate() override;

 private:
  engine::Vector2 moved_{}, grown_{};
  engine::Vector2 laidFor_{-1, -1};
  engine::Rect laidSafe_{};
};

}  // namespace ZelboHelpers
