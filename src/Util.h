// All the shared helpers. A file that needs only a few includes their headers from util/ instead.
#pragma once

#include "util/Channel.h"
#include "util/Dates.h"
#include "util/Geometry.h"
#include "util/Numbers.h"
#include "util/Sound.h"
#include "util/Text.h"
