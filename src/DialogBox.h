// Modal message dialogs. They wait in a queue, show one at a time and pause a running battle.
#pragma once

#include "Ui/widgets/CompLabel.h"
#include "engine/TextField.h"

namespace hg {

// A button. It calls `callFun`, if there is one, and then closes the dialog.
struct DialogCmd {
    std::string spr = "btn1_g1.png";
    std::string sprSel;
    std::string sprDisable;
    std::string txt;    // a caption, or
    std::string txtspr; // a word picture
    std::function<void()> callFun;
};

// The left button confirms, the right one cancels and the centre one stands alone. They are named "Button_Left",
// "Button_Right" and "Button_Center", under the node "DialogBox".
// The paper grows with a message that is too tall for it.
struct DialogTable {
    CompLabelDesc msg;
    std::optional<CompLabelDesc> caption;
    std::string
        ribbon; // a title on the ribbon of the game's panels, over the frame; the message then has all the paper
    std::optional<DialogCmd> leftCmd;
    std::optional<DialogCmd> rightCmd;
    std::optional<DialogCmd> centerCmd;
    // With this the dialog has an input box, named "Input".
    std::function<void(TextField::Event, TextField&)> inputHandle;
};

// Returns at once; the caller's reaction lives in the buttons' callbacks.
void DialogBox_Push(DialogTable dialog);

// A dialog's caption, white with the captions' outline. The run carries its own style, so a toast shows it alike.
CompLabelDesc Headline(std::string text);

} // namespace hg
