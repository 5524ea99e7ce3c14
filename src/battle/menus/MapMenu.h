// What the build menu, the option ring and the home ring are made of.
#pragma once

#include "Ui/widgets/ButtonExten.h"

namespace hg {

class GameScene;
class Tower;

// The build cells' node and the ring's node in the menu's holder, and the price badge in a button.
enum class EMenuTag { CretTower = 1, OptTower = 2, MoneyTag = 100 };

namespace MapMenu {

// The open menu's holder; null when there is none.
NodePtr Holder();
// Shows the buttons around a tile, in place of any menu, and answers the new holder.
NodePtr Open(GameScene& scene, Vec2 point, const NodePtr& buttons, EMenuTag kind);
// Takes the open menu away without fading.
void Discard();

// A button that pops in, and closes the menu before it acts.
Ptr<ButtonExten> CreateButton(const std::string& name, const std::string& picture, std::function<void()> action = {});
void ShowPrice(Node& button, int amount, bool affordable = true);
// Shows the price, and keeps the button grey until the money covers it.
void Offer(ButtonExten& button, int price);

// The dialogs that a ring's button and a swipe both lead to.
bool CanRaiseTree();
void OpenTreeUpgrade();
void OpenHeroUpgrade(const Tower& hero);

} // namespace MapMenu
} // namespace hg
