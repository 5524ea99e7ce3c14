#include "Ui/upgrade/ShowTower.h"

namespace hg {

// TODO
void OpenShowTowerUI() {}

} // namespace hg
