// Rich text, laid out one character at a time, and the game's standard one-line label.
#pragma once

#include "engine/Text.h"

namespace hg {

inline constexpr Color kTextBrown{90, 56, 7};
inline constexpr Color kStrokeBrown{91, 56, 7};

// A run shows its text, then its picture, then its line break. What it leaves out comes from the description.
struct CompLabelRun {
    std::string Txt;
    std::optional<double> fontSize;
    std::optional<Color> fontColor;
    std::optional<bool> strokeEnabled;
    double strokeSize = 1;
    Color strokeColor = kStrokeBrown;
    std::string Spr; // a picture's path
    std::optional<double> Scale;
    double OffY = 0; // raises the picture
    bool Cl = false; // ends the line
};

// {.Context = {{.Txt = "获得"}, {.Txt = "3", .fontColor = Color{230, 0, 0}, .Cl = true}}, .Wrap = 400, .fontSize = 28}
struct CompLabelDesc {
    std::vector<CompLabelRun> Context;
    double Wrap = 0; // a line ends with the item that reaches this width, and its punctuation; 0 never wraps
    double fontSize = 24;
    Color fontColor = kTextBrown;
    bool strokeEnabled = false;
    double Scale = 1;
    double ShowOneByOne = 0; // milliseconds between the items of a typewriter reveal
};

// A picture or a ready-made node in a row; or, with `Cl`, the start of a new row that many points lower.
struct ComplexLabelItem {
    std::string Spr;
    NodePtr Txt;
    std::optional<double> Scale;
    double Dist = 0; // the gap after it
    std::optional<double> Cl;
};

// The block is centred on the label's position. Its text never changes: make a new label instead.
class CompLabel : public Node {
public:
    static Ptr<CompLabel> CreateWithTable(CompLabelDesc desc);

    // One line, anchored at its centre.
    static Ptr<Label> CreateStrokeFont(std::string_view text, double fontSize, Color color = kTextBrown,
                                       bool strokeEnabled = false, double strokeSize = 1,
                                       Color strokeColor = kStrokeBrown);
    // The first run that has text, in its own style alone; null when there is none.
    static Ptr<Label> CreateStrokeFontByTable(const CompLabelDesc& desc);
    // Rows of pictures and nodes, each centred on the result's origin.
    static NodePtr CreateComplexLabel(const std::vector<ComplexLabelItem>& items);

    NodeSummary Summary() const override;

private:
    void Init();

    CompLabelDesc m_Data;
};

} // namespace hg
