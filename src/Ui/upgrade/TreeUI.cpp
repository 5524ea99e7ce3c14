#include "Ui/upgrade/TreeUI.h"

namespace hg {

void OpenTreeUI() {} // TODO

} // namespace hg
