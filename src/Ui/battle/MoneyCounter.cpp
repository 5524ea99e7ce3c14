/*
 * Shows an amount of money as digit columns that roll behind a stencil window on a bar.
 * RollMoneyTo builds the window and strip when they are missing or have the wrong number of
 * columns, then rolls each column to its digit. The strip is found by its tag on every call, so no
 * pointer to it goes stale after a rebuild.
 */
#include "Ui/battle/MoneyCounter.h"

#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

// The window is this child of the bar, and the strip this child of the window.
constexpr int kCounterTag = 3;
constexpr Vec2 kWindowOffset{65, 25};
// The distance between columns, then the distance between the digits within one.
constexpr Size kDigitPitch{20, 40};
constexpr double kDigitScale = 0.8;
constexpr double kRollSeconds = 0.09;
constexpr double kStripY = -3;
// Read at columns - 1, so three columns start at 30. More than six use the last entry.
constexpr double kStripX[] = {0, 15, 30, 40, 50, 60}; // by the number of columns

// Its children are the columns, from the units up; theirs are the ten digits.
class DigitStrip : public Node {
public:
    // The zeros match the columns' starting position, where digit 0 is in the window.
    explicit DigitStrip(int columns) : m_Shown(columns, '0')
    {
        for (int column = 0; column < columns; ++column) {
            const auto digits = Add(Node::Create(), column, column);
            for (int digit = 0; digit <= 9; ++digit) {
                const Vec2 place{-kDigitPitch.width * column, kDigitPitch.height * digit};
                digits->AddAt(BitmapLabel::Create(kNumberFont, std::to_string(digit)), place, digit, digit)
                    ->SetAnchor({0, 0.5})
                    .SetScale(kDigitScale);
            }
        }
    }

    // Digits only roll upwards: one that falls starts again from 0.
    void RollTo(const std::string& number)
    {
        for (std::size_t place = 0; place < number.size(); ++place) {
            // The text runs from the highest digit and the children from the units, so in "250"
            // the 2 at place 0 belongs to column 2. The number must have as many digits as there
            // are columns.
            const auto column = Child(number.size() - 1 - place);
            if (number[place] < m_Shown[place])
                column->SetPosition({});
            // Ends an unfinished roll, which would otherwise pull the column towards its old
            // digit.
            column->StopActions();
            // Digit 7 sits 280 above the column's origin, so moving the column to -280 brings it
            // into view.
            column->Run(MoveTo(kRollSeconds, {0, -kDigitPitch.height * (number[place] - '0')}));
        }
        // Stored after the loop, which still compares with the old digits.
        m_Shown = number;
    }

    NodeSummary Summary() const override { return {.text = m_Shown, .speaksForChildren = true}; }

private:
    std::string m_Shown;
};

// Null when the bar has no window yet, or the window no strip.
Ptr<DigitStrip> StripOf(const Node& bar)
{
    const auto window = bar.Child(kCounterTag);
    return window ? window->Child<DigitStrip>(kCounterTag) : nullptr;
}

} // namespace

void LevelSceneUILoadScorllMoney(Node& bar, const Node& anchor, int columns)
{
    const auto stencil = KitSprite("bossloding.png");
    stencil->SetScale(2);
    // Removes the earlier window together with its strip, so a rebuild does not leave two on the
    // bar.
    bar.RemoveChild(kCounterTag);
    const auto window = bar.AddAt(StencilNode::Create(stencil), anchor.Position() + kWindowOffset, 1, kCounterTag);
    const double x = kStripX[std::min<std::size_t>(columns, std::size(kStripX)) - 1];
    window->AddAt(std::make_shared<DigitStrip>(columns), {x, kStripY}, 0, kCounterTag)->SetName("Money");
}

void RollMoneyTo(Node& bar, std::int64_t money)
{
    // A negative amount shows as 0, since a minus sign has no place in a column.
    const auto number = std::to_string(std::max<std::int64_t>(money, 0));
    // Going from 99 to 100 needs a third column, so the strip is rebuilt and rolls up from 000.
    if (const auto strip = StripOf(bar); !strip || strip->ChildCount() != number.size())
        LevelSceneUILoadScorllMoney(bar, *bar.Get("Image_barbg2"), static_cast<int>(number.size()));
    // Looked up again, because the line above may have replaced the strip.
    StripOf(bar)->RollTo(number);
}

void TintMoney(Node& bar, Color color)
{
    if (const auto strip = StripOf(bar))
        for (const auto& column : strip->Children())
            for (const auto& digit : column->Children())
                digit->SetColor(color);
}

} // namespace hg
