#pragma once
// The engine layer the game is written against: objects and components, scenes, time,
// input, UI, audio, resources, routines and events. Backends live in sdl/ and headless/.

#include "platform/engine/core.h"
#include "platform/engine/debug.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/render.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/singleton.h"
#include "platform/engine/time.h"
#include "platform/engine/ui.h"
