// The gallery's scenes: a state of the game, and the steps that lead there from the title.
#pragma once

#include "playtest/Driver.h"

namespace hg::Gallery {

// Who plays, and where. All but the first have finished the lessons and have signed in today.
enum class EPlayerKind {
    Newcomer, // no save
    Beginner, // seven levels won, nothing bought, an empty purse
    Veteran,  // every level won, every hero, a full purse
    Reveller, // a veteran during the festival
    OnPhone,  // a beginner on a phone
    Tester,   // a beginner with the cheats on
};

// Script commands, separated by ';', or code for what a script cannot do. A second passes after each.
struct Step {
    Step(const char* commands) : Step(std::string(commands)) {}
    Step(std::string commands);
    template <std::invocable<Driver&> Code>
    Step(Code code) : run(code)
    {
    }
    template <std::invocable<> Code>
    Step(Code code) : run([code](Driver&) { code(); })
    {
    }

    std::function<void(Driver&)> run;
};

struct Scene {
    // Its folder and file in the gallery, as in "screens/title".
    std::string name;
    EPlayerKind player;
    std::vector<Step> steps;
    // Readies the game's options or its data folder before it starts.
    std::function<void(Driver&)> before = {};
};

// Every screen, pop-up, lesson and level.
std::vector<Scene> AllScenes();

// Starts the game at the title, with that player's save.
void StartAs(Driver& game, EPlayerKind player);
// Throws `PlaytestError` when a step cannot be done.
void TakeSteps(Driver& game, const std::vector<Step>& steps);

} // namespace hg::Gallery
