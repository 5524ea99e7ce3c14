#include "Ui/festival/FestivalUI.h"

namespace hg {

void CheckOnlineActivity() {} // TODO

void FestivalGiftDrop(Vec2) {} // TODO

} // namespace hg
