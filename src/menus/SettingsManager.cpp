#include "menus/SettingsManager.h"

#include "audio/SoundsManager.h"
#include "menus/MakerLinks.h"
#include "menus/SoundSwitches.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/AvatarDataContainer.h"
#include "state/PrefsKeys.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
  if (GameObject* o = obj.get()) o->SetActive(shown);
}

void Upload() {
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) m->UploadPlayFabData();
}

}  // namespace

void SettingsManager::Awake() {
  instance = this;
  SoundsManager::Ensure();  // its sources hear the stored mutes before the ticks show them
  if (PlayerPrefs::HasKey(PrefsKeys::IsXLLinkedToFacebook) || PlayerPrefs::HasKey(PrefsKeys::IsLinkedToFacebook))
    Debug::Log("FacebookEnter");
  if (PlayerPrefs::GetInt(PrefsKeys::SoundMute) == 1) Show(soundChecked, false);
  if (PlayerPrefs::GetInt(PrefsKeys::MusicMute) == 1) Show(musicChecked, false);
  // The picture is the player's own avatar.
  if (const PlayFabDataManager* m = PlayFabDataManager::Current.get()) {
    playerPicSprite = AvatarDataContainer::GetAvatarByID(m->playFabData.AvatarIndex);
    LoadProfile();
  }
}

// The switches mute or unmute the sound manager's sources and store the key (through the
// shared switches, which also set the level and the record's switch), then upload.
void SettingsManager::ManageMusic() {
  const bool nowOn = SoundsManager::Ensure().MusicMuted();
  SoundSwitches::SetMusic(nowOn);
  Show(musicChecked, nowOn);
  Upload();
}

void SettingsManager::ManagerSoundEffects() {
  const bool nowOn = SoundsManager::Ensure().EffectsMuted();
  SoundSwitches::SetSound(nowOn);
  Show(soundChecked, nowOn);
  Upload();
}

void SettingsManager::LoadProfile() {
  if (GameObject* pic = playerPic.get())
    if (Image* image = pic->GetComponent<Image>()) image->sprite = playerPicSprite;
}

void SettingsManager::GetMoreCoins() { MakerLinks::Open(MakerLinks::StorePage); }
