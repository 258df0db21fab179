#include "online/EditManager.h"

#include "kit/NavigationController.h"
#include "menus/MenuRequests.h"
#include "online/LeaderboardManager.h"
#include "online/PlayFabDataManager.h"
#include "progression/AvatarDataContainer.h"
#include "state/PrefsManager.h"

using namespace engine;

void EditManager::Start() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  selectedAvatarIndex = m ? m->playFabData.AvatarIndex : 0;
  const int frame = selectedAvatarIndex - 1;
  if (selectedAvatarIndex != 0 && frame >= 0 && frame < static_cast<int>(frames.size()))
    OnSelectAvatar(frames[frame].get());
  if (Image* img = selectedAvatarImage.get()) img->sprite = AvatarDataContainer::GetAvatarByID(selectedAvatarIndex);
  if (InputField* field = nameInputField.get()) field->SetText(PrefsManager::PlayerName());
  if (GameObject* notice = nameTooLongNotice.get()) notice->SetActive(false);
}

void EditManager::Update() {
  if (noticeLeft_ <= 0) return;
  noticeLeft_ -= Time::unscaledDeltaTime();
  if (noticeLeft_ <= 0)
    if (GameObject* notice = nameTooLongNotice.get()) notice->SetActive(false);
}

void EditManager::ShowNameTooLong() {
  noticeLeft_ = noticeSeconds;
  if (GameObject* notice = nameTooLongNotice.get()) notice->SetActive(true);
}

// Changes the choice and the large picture only; the highlight is moved by OnSelectAvatar.
void EditManager::ChangeAvatar(int index) {
  selectedAvatarIndex = index;
  if (Image* img = selectedAvatarImage.get()) img->sprite = AvatarDataContainer::GetAvatarByID(index);
}

void EditManager::OnSelectAvatar(GameObject* frame) {
  // The old frame goes off before the new one comes on, so choosing the same frame twice leaves it
  // lit.
  if (GameObject* prev = prevFrame.get()) prev->SetActive(false);
  prevFrame = frame;
  if (frame) frame->SetActive(true);
}

namespace {

std::string Trimmed(const std::string& s) {
  const char* blanks = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  // For "  Ann " the first letter is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are kept.
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void EditManager::UpdateName() {
  InputField* field = nameInputField.get();
  if (!field) return;
  // Blanks alone are no name: the backend would hand out a new one at the next login.
  const std::string name = Trimmed(field->text());
  if (name.empty()) {
    if (!field->text().empty()) Debug::LogWarning("EditManager: a name of blanks only is not taken");
    // Puts the stored name back, so the field does not go on showing a name that was not taken.
    field->SetText(PrefsManager::PlayerName());
    return;
  }
  PrefsManager::PlayerName(name);
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) m->UpdatePlayerName(name);
  if (LeaderboardManager* board = LeaderboardManager::Current.get()) board->RefreshLeaderboard();
}

void EditManager::UnLoadScene() {
  if (closing_) return;
  closing_ = true;
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) m->UpdatePlayerAvatar(selectedAvatarIndex);
  MenuRequests::MarkTabsInMainMenu.Invoke(true);
  if (auto* nav = ZelboHelpers::NavigationController::Of(*this)) nav->NavigateBack();
}
