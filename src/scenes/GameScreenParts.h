#pragma once
// Pieces of the game screen's builder, one file each: the tile, the seats with their
// badges, the boneyard panel. Shared small helpers for placing objects.

#include <string>

#include "platform/engine.h"

class PlayerView;
class BoardRocksController;

namespace scenes::game_screen {

engine::GameObject& Place(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                          engine::Vector2 pos = {}, engine::Vector2 size = {100, 100});
// An image of a picture under assets/ ("Game/pause"); not a touch target unless asked. An
// empty picture name makes the image without a picture (a table built without art).
engine::Image& Picture(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                       const std::string& sprite, engine::Vector2 pos, engine::Vector2 size);
engine::Text& Label(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                    engine::Vector2 pos, engine::Vector2 size, const std::string& text, float fontSize,
                    engine::Color color = engine::Color::white());

struct SeatPieces {
  PlayerView* seat = nullptr;
  engine::Text* name = nullptr;     // the badge's name label
  engine::Image* avatar = nullptr;  // the badge's picture
};

// The computer's seat across the top of the screen, and the bottom seat along the bottom
// (the human's, with the scroll arrows, unless every seat is a computer's). The four-seat
// table adds a computer seat at each side of the field. All are children of `root`;
// without `art` only what the components use is made, with no pictures.
SeatPieces BuildComputerSeat(engine::Scene& scene, engine::RectTransform* root, bool art);
SeatPieces BuildHumanSeat(engine::Scene& scene, engine::RectTransform* root, bool human, bool art);
SeatPieces BuildSideSeat(engine::Scene& scene, engine::RectTransform* root, bool right, bool art);

// The boneyard panel with its two rows of slots, shadow, pointer and counter; it starts
// shown, so the deal visibly fills it before it slides away.
BoardRocksController* BuildBoneyard(engine::Scene& scene, engine::RectTransform* root, bool art);

}  // namespace scenes::game_screen
