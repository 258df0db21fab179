#pragma once
// The profile editor: a grid of avatars with a highlight frame each, and the name field.

#include <vector>

#include "platform/engine.h"

class EditManager : public engine::Component {
 public:
  engine::Ref<engine::InputField> nameInputField;
  // Frame i - 1 belongs to avatar i; the default avatar 0 has none.
  std::vector<engine::Ref<engine::GameObject>> frames;
  int selectedAvatarIndex = 0;
  engine::Ref<engine::GameObject> prevFrame;
  // The large picture of the avatar chosen so far.
  engine::Ref<engine::Image> selectedAvatarImage;
  // Says that a name is too long; shown for a while when the field refuses letters.
  engine::Ref<engine::GameObject> nameTooLongNotice;
  float noticeSeconds = 3;

  void Start() override;
  void Update() override;

  void ChangeAvatar(int index);
  void OnSelectAvatar(engine::GameObject* frame);
  void UpdateName();
  void ShowNameTooLong();
  void OnDoneButtonClick() { UnLoadScene(); }
  void UnLoadScene();

 private:
  bool closing_ = false;
  float noticeLeft_ = 0;
};
