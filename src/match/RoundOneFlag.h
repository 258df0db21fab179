#pragma once
// The stored "RoundOne" flag: 0 until the player's first game has been dealt. The game
// binds it to the key-value store; until it does (and in headless runs) it lives in memory.

#include <functional>

struct RoundOneFlag {
  static inline std::function<int()> reader;
  static inline std::function<void(int)> writer;

  static int Get() { return reader ? reader() : memory; }
  static void Set(int value) {
    if (writer) writer(value);
    else memory = value;
  }
  static inline int memory = 0;
};
