// The game's enumerations and limits. Saves and level data carry these numbers, so they never change.
#pragma once

#include "core/Enums.h"

namespace hg {

// How a pop-up enters. Random stands for one of Down, Scale, Left and Right.
enum class ETipAct { None = 0, Down = 1, Scale = 2, Left = 3, Right = 4, Random = 5 };

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };

// Fixed child tags of the running scene; most double as the child's z-order.
enum class ESceneTag {
    Map = 1,
    ScreenEffect = 2,
    UI = 3,
    InterfaceUi = 4,
    LvUpTip = 5,
    SelTip = 6,
    Mask = 7,
    ResultTipUI = 8,
    SedMask = 9,
    TipUI = 10,
    Dialog = 11,
    Tutorial = 12,
    AddItem = 13,
    GoUi = 1000,
    IntroUi = 1001,
    StoryUi = 1002,
    MsgPool = 2000, // the toast column at x has the tag MsgPool + x
    MsgAchievement = 2001,
    MsgPoolEnd = 4000,
};

// Sound channels: a new sound on a channel cuts off the one before.
enum class ESound { Story = 0 };

// What the save record counts. Normal and AddTime only choose a label's icon and are never stored.
enum class ESaveNumType {
    Normal = 1, // battle money
    Food = 2,   // cakes
    Diamond = 3,
    Tili = 4, // stamina
    Honey = 5,
    RestartNumber = 6, // replay cards
    LevelBuff1 = 7,
    LevelBuff2 = 8,
    LevelBuff3 = 9,
    LevelBuff4 = 10,
    Relive = 11,
    HolidayItem1 = 12,
    HolidayItem2 = 13,
    HolidayItem3 = 14,
    HolidayItem4 = 15,
    HolidayScore = 16,
    AddTime = 1000,
};

constexpr bool IsLevelBuff(ESaveNumType kind)
{
    return kind >= ESaveNumType::LevelBuff1 && kind <= ESaveNumType::LevelBuff4;
}

// Where a gain of a counted item came from.
enum class EDataGetType {
    Free = 1,
    Buy = 2,
    Quest = 3,
    Gift = 4,
    BuyGift = 5,
    Active = 6,
    DayQuest = 7,
    Achievement = 8
};

// Kinds of gift pack in the shop.
enum class EGiftType {
    None = 0,
    NewPlayer = 1,
    Honey = 2,
    Diamond = 3,
    XingGuang = 4,
    OnlineGift = 5,
    LevelGift = 6,
    HongBaoGift = 7,
    HongBaoGift2 = 8,
};

// Reward kinds of the sign-in and the festival.
enum class GiveType {
    None = 0,
    Food = 1,
    Diamond = 2,
    RestartCard = 3,
    Honey = 4,
    LevelBuff1 = 5,
    LevelBuff2 = 6,
    LevelBuff3 = 7,
    LevelBuff4 = 8,
    Relive = 9,
    Hero = 10,
    Gift = 11,
};

// Contents of a reward package; the first three are also the currencies of priced rows.
enum class PackageType { RMB = 0, Food = 1, Diamond = 2, RestartCard = 3, Honey = 4, PackBig = 5, HoneySpecial = 6 };

enum class EMallType { None = 0, Privilege = 1, Cookies = 2, Diamond = 3, Power = 4 };

inline constexpr double PI = 3.14159265;
inline constexpr int g_MaxFruit = 4;      // food of one kind that a hero holds
inline constexpr int g_MaxTotalFruit = 8; // food of all kinds that a hero holds
inline constexpr int g_MaxHoney = 3;
inline constexpr int g_MoneyScale = 7; // factor on stored counts: changing it would revalue every save

} // namespace hg
