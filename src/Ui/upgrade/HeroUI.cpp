#include "Ui/upgrade/HeroUI.h"

#include "Ui/upgrade/HeroConfig.h"
#include "battle/TryOut.h"
#include "engine/Layout.h"

namespace hg {

// TODO: the purchase, level-up and top-level screens.
NodePtr HeroUI::InfoUI(int heroIndex, const HeroOptions&)
{
    auto panel = Layout::Load("ui/BearTryOut.json");
    InitTryOutUI(panel->Get("Center"), HeroAt(heroIndex)->towerType);
    return panel;
}

void OpenInfoUI(const HeroOptions&) {}
void OnClickLvlUp() {}
void HeroUI::BuyHero(int, const PayReturnTable&) {}

} // namespace hg
