#pragma once
// Constants the match engine and the audio read.

struct AppConfig {
  static constexpr int EACH_PLAYER_ROCKS_COUNT = 7;
  static constexpr int START_ROCK_DOTS_COUNT = 6;
  static constexpr float ROCK_MOVE_TIME = 0.3f;
  // Every tile in a computer's hand, dealt or drawn, at one size.
  static constexpr float COMPUTER_ROCK_SCALE = 0.8f;
  static constexpr float PLAYER_TIMER = 12.0f;
  static constexpr float USER_ACTION_TIME = 30.0f;
  static constexpr float MUSIC_FADE_DURATION = 0.3f;
  static constexpr float MUSIC_MAX_VOLUME = 1.0f;
  static constexpr float SOUND_MAX_VOLUME = 1.0f;
  static constexpr const char* AVATARS_JSON_PATH = "avatarsData";
};
