/*
 * Starts one half-second fade to finish, if an image is set.
 */
#include "localization/FadeImage.h"

#include "platform/tween.h"

void FadeImage::Start() {
  if (engine::Image* i = image.get()) engine::DOFade(*i, finish, 0.5f).SetTarget(*i);
}
