/*
 * Puts fruits, flying fruits and a den on an otherwise empty map and checks what touches, time and
 * damage do to them. The fixture overrides the game's script callbacks so that they note each
 * happening in `calls`. A test drags or lets game time run, then compares the notes, in order,
 * with the state of the fruits, towers and money.
 */
#include "Battle.h"

namespace hg {
namespace {

using testing::ElementsAre;

constexpr Vec2 kSpot{105, 105};
constexpr Vec2 kPost{315, 245};

class PickUps : public Battle {
protected:
    void SetUp() override
    {
        StartEmpty();
        // A touch that a pick-up takes leaves no note here, so "Map" shows that nothing lying on
        // the map wanted it.
        Scene().GetTmxLayer()->Listen({.ended = [this](const Touch&) { Note("Map"); }});
        Run(0.1);
    }

    void Fruit_OnCreate(Fruit& fruit) override
    {
        fruit.SetDownFlag(fruit.IsFlyFruit() ? EDownFlag::InAir : EDownFlag::Down);
    }
    void Fruit_OnSelected(Fruit& fruit) override
    {
        Note("Picked");
        fruit.SetExtraArg(0, 1);
    }
    void Fruit_OnTime(Fruit& fruit) override { Note("Expired " + fruit.GetTypeName()); }
    void Fruit_OnDropEnd(Tower& tower, Fruit& food) override
    {
        Note(food.GetExtraArg(4) == 1 ? "Fed by hand" : "Fed");
        // A refusal leaves the food uneaten and off the tower, and the game then takes it back to
        // where it lay.
        if (refuses)
            return;
        food.SetDownFlag(EDownFlag::Eaten);
        tower.AddFruit(food);
    }
    bool GameInterface_IsMenuOpen() override { return menuOpen; }

    void Drag(Vec2 from, Vec2 to)
    {
        // Press, move and release follow each other without a tick; the half second afterwards
        // lets a refused food get home. Equal ends make a tap.
        Input& input = Director::Get().GetInput();
        const Node& map = *Scene().GetTmxLayer();
        input.TouchDown(map.ToScreen(from));
        input.TouchMove(map.ToScreen(to));
        input.TouchUp(map.ToScreen(to));
        Run(0.5);
    }

    bool refuses = false;
    bool menuOpen = false;
};

TEST_F(PickUps, FoodIsDraggedOntoATowerAndReturnsFromAnywhereElse)
{
    const auto tower = Build("HuoChai", kPost);
    const auto meat = Put(Fruit::Create("Meat"), kSpot);
    Drag(kSpot, {455, 105});
    refuses = true;
    Drag(kSpot, kPost);
    EXPECT_LT(Distance(meat->GetModel()->Position(), kSpot), 0.01);
    EXPECT_EQ(tower->GetTotalFruitCount(), 0);

    refuses = false;
    Drag(kSpot, kPost + Vec2{20, 20});
    EXPECT_THAT(calls, ElementsAre("Fed by hand", "Fed by hand"));
    EXPECT_DOUBLE_EQ(tower->GetWeapon().power, 60 * 1.3);

    // The second meat counts as a fruit but does not multiply the power by 1.3 again.
    tower->AddFruitByName("Meat");
    EXPECT_EQ(tower->GetTotalFruitCount(), 2);
    EXPECT_DOUBLE_EQ(tower->GetWeapon().power, 60 * 1.3);
}

TEST_F(PickUps, HoneyIsTappedOnceAndNotDuringTheCountDownOrUnderAMenu)
{
    Put(Fruit::Create("Honey"), kSpot);
    Put(Fruit::Create("Honey"), kSpot);
    Scene().SetCountDown(true);
    Drag(kSpot, kSpot);
    Scene().SetCountDown(false);
    menuOpen = true;
    Drag(kSpot, kSpot);
    menuOpen = false;
    Drag(kSpot, kSpot);
    Drag(kSpot, kSpot);
    // Four touches leave five notes: the third picks both honeys at once, and the fourth finds the
    // spot bare and reaches the map.
    EXPECT_THAT(calls, ElementsAre("Map", "Map", "Picked", "Picked", "Map"));
}

TEST_F(PickUps, ExpireUnlessTheyAreGiftsOrPicked)
{
    Put(Fruit::Create("Honey"), kSpot);
    // Argument 0 is what Fruit_OnSelected sets, so this honey counts as picked and stays.
    Put(Fruit::Create("Honey"), kSpot)->SetExtraArg(0, 1);
    Put(Fruit::Create("Gift"), kSpot);
    Put(Fruit::Create("Meat"), kSpot);
    Run(60);
    EXPECT_THAT(calls, ElementsAre("Expired Honey", "Expired Meat"));
    EXPECT_EQ(Scene().GetFruits().size(), 2u);
}

TEST_F(PickUps, AFlyingFruitCrossesTheMapOrComesDownAsFood)
{
    const auto release = [this](const char* type, double x) {
        auto fruit = Put(Fruit::Create(type, 1, true), {x, 600});
        fruit->SetHP(x);
        fruit->SetFlyFruitMoveSpeed({50, 50});
        return fruit;
    };
    release("Pear", -50);
    const auto caught = release("Meat", 690);
    Run(6);
    caught->SetExtraArg(0, 1);
    caught->SetDownFlag(EDownFlag::Down);
    Run(12);
    EXPECT_THAT(calls, ElementsAre("Expired Pear"));
    // Six seconds at 50 points a second bring the meat from 690 to 390, and it lands in the middle
    // of that 70-point tile: 5.5 x 70 = 385 and 8.5 x 70 = 595.
    EXPECT_EQ(caught->GetPosition(), Vec2(385, 595));

    const auto tower = Build("HuoChai", kPost);
    Drag(caught->GetPosition(), kPost);
    EXPECT_EQ(tower->GetTotalFruitCount(), 1);
}

TEST_F(PickUps, ADenPaysWhileItStands)
{
    const auto den = Put(Building::CreateScript("XiongDong"), {70, 70});
    den->SetExtraArg(0, 15);
    den->SetExtraArg(1, 4);
    // At 15 every 4 seconds, nine seconds hold two payments. If a fallen den still paid, the
    // second nine would add 30 more and the exact total would not match.
    Run(9);
    den->Damage(den->GetMaxHP());
    Run(9);
    EXPECT_EQ(Scene().GetMoney(), 130);
}

} // namespace
} // namespace hg
