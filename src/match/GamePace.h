#pragma once
// How fast the table moves, a setting kept with the others in the store: Normal, or Fast,
// which halves the computer's wait before each turn and the tiles' travel (to the line and
// within a hand). Only timings change: the same game is played, in every mode and in the
// streak's games alike.

namespace GamePace {

enum class Pace { Normal = 0, Fast = 1 };

Pace Current();
void Set(Pace pace);  // stored and saved at once

// What the timings are multiplied by: 1 at Normal, 0.5 at Fast.
float Scale();

}  // namespace GamePace
