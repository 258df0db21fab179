#pragma once
// A message or emoji bubble next to a seat, shown for a few seconds. Its entry points are
// for messages from other players.

#include <string>

#include "platform/engine.h"
#include "platform/tween.h"

class SendTextView : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> emoji;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> textObject;
  engine::Ref<engine::GameObject> emojiObject;
  engine::Ref<engine::GameObject> sendButtonObject;

  void ShowText(const std::string& setText);
  void ShowEmoji(const engine::SpriteRef& sendEmoji);
  void ShowEmoji(const std::string& sendEmojiName);
  void MessageReceied(const std::string& data);

 private:
  void PlayBubble(const engine::Ref<engine::GameObject>& bubble);
  engine::Sequence bubble_;
};
