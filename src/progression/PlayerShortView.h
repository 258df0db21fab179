#pragma once
// A seat's short summary in a list of players: avatar, name, a checkbox with the player's
// number, and a spinner of opponent pictures shown while an opponent is being looked for.

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class PlayerShortView : public engine::Component {
 public:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> playerNameText;
  bool isChoosed = false;
  engine::Ref<engine::Image> checkBoxTickImage;
  engine::Ref<engine::Text> playerNumberText;
  bool isSet = false;
  std::string id;
  engine::Ref<engine::Button> avatarButton;
  engine::Ref<engine::Image> avatar2;
  engine::Ref<engine::Image> avatar1;
  engine::Ref<engine::Image> avatarSpinnerImage3;  // marks the spinner's far position
  std::vector<engine::SpriteRef> opponentSprite;
  engine::Event<PlayerShortView*> CheckBoxClickEvent;
  engine::Sequence spinner1Global;
  engine::Sequence spinner2Global;
  int imageCount = 0;

  void Start() override;
  void OnDestroy() override;

  void SetPlayerNumber(int number);
  void ResetPlayerNumber();
  void SetCheckbox(bool value);
  void OnCheckBoxButtonClick();
  void StartSpinner();
  void StopSpinner();
  engine::SpriteRef GetIndex(const engine::SpriteRef& currentAvatar, bool first) const;

 private:
  void BuildSpinners();
  engine::Routine RestartSpinnersAfter(float delay);
};
