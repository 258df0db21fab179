/*
 * Fills a text or emoji bubble and plays it on a timed sequence, with the send button hidden
 * meanwhile. The ShowText and ShowEmoji calls set the content first and then hand the bubble's
 * object to PlayBubble, which they share along with one running sequence.
 */
#include "match/SendTextView.h"

#include "match/App.h"

using namespace engine;

void SendTextView::ShowText(const std::string& setText) {
  if (text) text->text = setText;
  PlayBubble(textObject);
  Debug::Log("SendTextView: Message sent");
}

void SendTextView::ShowEmoji(const SpriteRef& sendEmoji) {
  if (emoji) emoji->sprite = sendEmoji;
  PlayBubble(emojiObject);
  Debug::Log("SendTextView: Message sent");
}

void SendTextView::ShowEmoji(const std::string& sendEmojiName) {
  // A name that matches no emoji leaves this empty, and the bubble still plays.
  SpriteRef found;
  for (const SpriteRef& s : App::Instance()->emojis)
    if (s && s->name == sendEmojiName) {
      found = s;
      break;
    }
  if (emoji) emoji->sprite = found;
  PlayBubble(emojiObject);
  Debug::Log("SendTextView: Message sent");
}

void SendTextView::MessageReceied(const std::string& data) {
  Debug::Log("SendTextView: Message received");
  ShowText(data);
}

void SendTextView::PlayBubble(const Ref<GameObject>& bubble) {
  // A new message replaces the one on show.
  if (bubble_.IsActive()) bubble_.Kill();
  Ref<GameObject> send = sendButtonObject;
  if (send) send->SetActive(false);
  if (bubble) bubble->SetActive(true);
  bubble_ = DOTween::Sequence();
  bubble_.AppendInterval(0.1f);
  if (canvasGroup) {
    bubble_.Append(DOFade(*canvasGroup, 1, 0.3f).SetEase(Ease::Linear));
    bubble_.AppendInterval(3);
    bubble_.Append(DOFade(*canvasGroup, 0, 0.2f).SetEase(Ease::Linear));
  } else {
    // Same length as the faded branch, 0.3 + 3 + 0.2 seconds, so the send button returns after 3.6
    // seconds either way.
    bubble_.AppendInterval(3.5f);
  }
  bubble_.AppendCallback([bubble, send] {
    if (bubble) bubble->SetActive(false);
    if (send) send->SetActive(true);
  });
  bubble_.SetTarget(*this);
}
