// The whole battle core, for rules that use much of it.
#pragma once

#include "core/Building.h"
#include "core/Bullet.h"
#include "core/Effect.h"
#include "core/Fruit.h"
#include "core/GameScene.h"
#include "core/Monster.h"
#include "core/NativeUtil.h"
#include "core/ObjMgr.h"
#include "core/Tower.h"
