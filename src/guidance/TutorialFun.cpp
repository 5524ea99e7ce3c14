#include "guidance/TutorialFun.h"

namespace hg {

void TutorialTooMuchMoney_Create(const CompLabelDesc&, bool) {} // TODO
void TutorialTooMuchMoney_Del(const std::string&) {}            // TODO

} // namespace hg
