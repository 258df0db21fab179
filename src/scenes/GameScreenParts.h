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
// An image of a picture under assets/ ("Game/pause"); not a touch target unless asked.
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

// The computer's seat across the top of the screen, and the human's along the bottom
// (with the scroll arrows). Both are children of `root`.
SeatPieces BuildComputerSeat(engine::Scene& scene, engine::RectTransform* root);
SeatPieces BuildHumanSeat(engine::Scene& scene, engine::RectTransform* root);

// The boneyard panel with its two rows of slots, shadow, pointer and counter; it starts
// shown, so the deal visibly fills it before it slides away.
BoardRocksController* BuildBoneyard(engine::Scene& scene, engine::RectTransform* root);

}  // namespace scenes::game_screen
