/*
 * Each click sets the sound resolver's targetTime back to 30.
 */
#include "localization/UserActionWatcher.h"

#include "audio/SoundResolver.h"

void UserActionWatcher::OnButtonClick() { SoundResolver::Instance()->targetTime = kIdleSeconds; }
