// Short-lived messages and full-screen effects that any screen may raise. A place left out is the screen's centre.
#pragma once

#include "Ui/widgets/CompLabel.h"

namespace hg {

enum class ToastLife { Standard, Short };

// Toasts at the same x push the earlier ones up.
void GsMgr_ShowTipWithText(std::string_view text, std::optional<Vec2> place = {}, bool outline = true);
// Shows the description's first run of text, on the plate of every text toast.
void GsMgr_ShowTip(const CompLabelDesc& desc, std::optional<Vec2> place = {});
void GsMgr_ShowTip_Sprite(const NodePtr& node, std::optional<Vec2> place = {}, ToastLife life = ToastLife::Standard);
// The node is itself the toast, without a holder around it.
void GsMgr_AddTipNodePos(const NodePtr& node, std::optional<Vec2> place = {});
// News of the battle, such as a wave's start, at the centre. It lies just above the map, beneath the map's menus and
// the HUD, and beneath a pop-up or a lesson, which halts the battle.
void GsMgr_ShowBattleTip(const NodePtr& node);

// Give a node a toast's life, standard or short, at whose end it is removed.
void GsMgr_AddTipActions(const NodePtr& node);
void GsMgr_AddTipActions_2(const NodePtr& node);

// Plays particles over the map, darkening it to the alpha `dim` meanwhile.
void GsMgr_AddScreenParticle(std::string_view file, double x, double y, int dim = 0);

// The colours of a tower's strength word and of its extra-effect word.
Color GetDesColor1(std::string_view word);
Color GetDesColor2(std::string_view word);

} // namespace hg
