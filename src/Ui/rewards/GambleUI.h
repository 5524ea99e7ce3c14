// The daily wheel: the first spin of a day is free, and each further one costs cakes.
#pragma once

namespace hg {

void GambleUI_Open();

} // namespace hg
