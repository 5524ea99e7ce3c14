#include "Ui/result/ResultUI.h"

namespace hg {

void ResultUI::Create(bool, int, int, EDupType) {} // TODO

} // namespace hg
