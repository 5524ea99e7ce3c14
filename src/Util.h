// All the shared helpers. A file that needs only a few includes their headers from util/ instead.
#pragma once

#include "util/Channel.h"
#include "util/Dates.h"
#include "util/Geometry.h"
#include "util/HeroModel.h"
#include "util/Keyboard.h"
#include "util/Numbers.h"
#include "util/Recipes.h"
#include "util/RewardPopup.h"
#include "util/Sound.h"
#include "util/Text.h"
#include "util/Toasts.h"
#include "util/Widgets.h"
