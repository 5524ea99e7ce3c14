// The three views of a hero, and the parts that they share.
#pragma once

#include "EquipConfig.h"
#include "Ui/upgrade/HeroUI.h"

namespace hg::HeroUI {

// The purchase screen at level 1, else the top-level screen.
NodePtr ShowHeroBaseUI(int heroIndex, int level, const HeroOptions& options);
NodePtr HeroLvlUpUI(int heroIndex, const HeroOptions& options);

// Opens the hero's screen again, after a top-up has taken its place.
PayReturnTable Reopen(int heroIndex, const HeroOptions& options, ETipAct entrance);

// --- Figures ---

int WeaponLevel(const HeroRow& hero);
int WeaponAttack(const HeroRow& hero, int level);
// "+20%"
std::string SkillBonus(const HeroRow& hero, int level);

// --- Parts of a screen ---

// The close button and the arrows. A running battle is paused until the screen is closed.
void WireFrame(const NodePtr& center, std::string_view closeButton, int heroIndex, const HeroOptions& options);
// Away from the main menu, paging through the heroes is how one is picked for the next battle.
bool IsPickingHero(const HeroOptions& options);
void AddConfirmButton(Node& center, const HeroOptions& options);

// The hero on his stage, between his skill and his weapon, under his name.
void ShowHero(Node& center, Node& stand, Node& nameplate, const HeroRow& hero);
// These two can be repeated after a level was bought.
void ShowLevel(Node& stand, int level);
void ShowWeapon(Node& rows, const HeroRow& hero, int level);
// Replaces what a row of ui/parts/Hero_Row.json says.
void SetRowText(Node& row, const std::string& text);

} // namespace hg::HeroUI
