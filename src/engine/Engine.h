// Everything that a screen needs of the engine.
#pragma once

#include "engine/Actions.h"
#include "engine/Armature.h"
#include "engine/Controls.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/ScrollView.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/Widget.h"
