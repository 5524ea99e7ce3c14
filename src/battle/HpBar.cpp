#include "battle/HpBar.h"

#include "core/Monster.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr const char* kBigBar = "hpb_line.png";
constexpr int kBackgroundTag = 100;

std::string BarPicture(GameObject& object)
{
    if (object.GetTypeName() == "Fort")
        return kBigBar;
    const Monster* monster = object.GetMonster();
    const auto own = monster ? monster->GetMonsterConfig().GetString("HPBar") : "";
    return own.empty() ? "hpm_line.png" : own;
}

} // namespace

// A plain bar: a slider would take the taps that aim the towers at its monster.
void Util_AddHpBar(GameObject& object, Node& model)
{
    const auto picture = BarPicture(object);
    const bool big = picture == kBigBar;
    auto bar = model.Add(ProgressBar::Create(KitPath(picture)), 1, EModelTag::hp);
    bar->SetSlice({.left = 3, .right = 3}).SetSize(big ? Size{48, 12} : Size{38, 10});
    bar->AddAt(KitSprite(big ? "hpb_bg.png" : "hpm_bg.png"), {-2, 0}, -100, kBackgroundTag)->SetAnchor({0, 0});
}

} // namespace hg
