#include "Ui/festival/FestivalUI.h"

#include "Ui/rewards/GambleUI.h"
#include "Ui/rewards/RegisterUI.h"

namespace hg {

// TODO
void CheckOnlineActivity() {}
void CallOnlineService(const std::string&, const std::string&) {}
void OpenFestivalActivityUI() {}
void FestivalGiftDrop(Vec2) {}
void FestivalGambleUI::AddScore(const NodePtr&, int, int) {}
void GambleUI_Open() {}
void OpenRegisterUI() {}
bool RegisterUI::IsTodayRegister()
{
    return true;
}

} // namespace hg
