/*
 * Builds rich text as a node whose children are single characters and pictures. CreateWithTable
 * stores the description and calls Init, which feeds each run to a Typesetter: PutText cuts the
 * text into pieces that must stay together, and the Typesetter moves a pen, starts lines and
 * measures the block. The other creators stand apart from this: two make one plain label, and
 * CreateComplexLabel sets ready-made pieces in centred rows.
 */
#include "Ui/widgets/CompLabel.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <map>
#include <span>

namespace hg {
namespace {

// The first item of the third line gets tag 2 * 1024 = 2048; tags stay distinct while a line holds
// no more than 1024 items.
constexpr int kTagsPerLine = 1024;
constexpr double kRevealSeconds = 0.1;

struct Item {
    NodePtr node;
    bool hangs = false;
};

// Places items that hang from their position into lines, which run downwards from y = 0.
class Typesetter {
public:
    Typesetter(Node& label, double wrap) : m_Label(label), m_Wrap(wrap) {}

    // An item that hangs is let past the end of a full line.
    void Put(const NodePtr& item, bool hangs = false)
    {
        if (m_Wrap > 0 && m_Pen.x >= m_Wrap && !hangs)
            EndLine();
        m_Label.AddAt(item, m_Pen, 0, m_LineNumber * kTagsPerLine + static_cast<int>(m_Line.size()));
        m_Line.push_back(item);
        m_Pen.x += item->GetSize().width;
        m_LineHeight = std::max(m_LineHeight, item->GetSize().height);
        m_Block = {std::max(m_Block.width, m_Pen.x), m_LineHeight - m_Pen.y};
    }

    // Items that a line may not end among: when they would reach past its end, they begin the next one.
    void PutTogether(std::span<const Item> items)
    {
        if (m_Wrap > 0 && !m_Line.empty() && WouldBreakAmong(items))
            EndLine();
        for (const auto& [node, hangs] : items)
            Put(node, hangs);
    }

    // Items were put at the line's top, before its full height was known; now they move so that
    // their lower edges meet. In a first line with items 30 and 20 tall, the bottom is -30 and the
    // tops come to 0 and -10. An empty line has no height, so ending it moves nothing down.
    void EndLine()
    {
        const double bottom = m_Pen.y - m_LineHeight;
        for (const auto& item : m_Line)
            item->SetPosition({item->Position().x, bottom + item->GetSize().height});
        m_Pen = {0, bottom};
        m_Line.clear();
        m_LineHeight = 0;
        ++m_LineNumber;
    }

    Size Block() const { return m_Block; }

private:
    // Follows the pen as Put would. With a wrap of 100, a pen at 80 and three items 15 wide, the
    // third would begin at 110, so the answer is true. A break before the first item parts nothing
    // and is left to Put.
    bool WouldBreakAmong(std::span<const Item> items) const
    {
        double pen = m_Pen.x;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (pen >= m_Wrap && !items[i].hangs)
                return i > 0;
            pen += items[i].node->GetSize().width;
        }
        return false;
    }

    Node& m_Label;
    double m_Wrap;
    Vec2 m_Pen;
    std::vector<NodePtr> m_Line;
    double m_LineHeight = 0;
    int m_LineNumber = 0;
    Size m_Block;
};

// No line may begin with one of these.
bool IsClosingMark(char32_t character)
{
    return std::u32string_view(U"，。、！？：；”）").find(character) != std::u32string_view::npos;
}

NodePtr CharacterItem(char32_t character, const CompLabelRun& run, const CompLabelDesc& desc)
{
    // Only `Cl` breaks a line; a line feed would make its own label two lines tall.
    const std::u32string text(1, character == U'\n' ? U' ' : character);
    auto label = CompLabel::CreateStrokeFont(
        Utf8::Encode(text), run.fontSize.value_or(desc.fontSize), run.fontColor.value_or(desc.fontColor),
        run.strokeEnabled.value_or(desc.strokeEnabled), run.strokeSize, run.strokeColor);
    // Without this room, an outline would eat into the character before it.
    label->SetSize({label->GetSize().width + label->Style().outline, label->GetSize().height}).SetAnchor({0, 1});
    return label;
}

// A run's text breaks where a label's would: a line never parts a number from its sign or a folder's name.
void PutText(Typesetter& typesetter, const CompLabelRun& run, const CompLabelDesc& desc)
{
    const std::u32string characters = Utf8::Decode(run.Txt);
    std::vector<Item> items;
    // One width per character is enough, as a run has a single style.
    std::map<char32_t, double> widths;
    for (const char32_t character : characters) {
        items.push_back({CharacterItem(character, run, desc), IsClosingMark(character)});
        widths[character] = items.back().node->GetSize().width;
    }
    const std::vector<bool> places = BreakPlaces(characters, desc.Wrap > 0 ? std::optional(desc.Wrap) : std::nullopt,
                                                 [&](char32_t character) { return widths.at(character); });
    // Each piece runs up to the next place where a break is allowed. Five characters with a place
    // at index 2 give the pieces 0 to 1 and 2 to 4.
    for (std::size_t start = 0; start < items.size();) {
        std::size_t end = start + 1;
        while (end < items.size() && !places[end])
            ++end;
        typesetter.PutTogether(std::span(items).subspan(start, end - start));
        start = end;
    }
}

// The box shrinks by the scale twice, so that a reduced picture does not spread its line.
NodePtr PictureItem(const CompLabelRun& run, double scale)
{
    // A picture 40 wide at scale 0.5 is drawn 20 wide, but its holder is 10 wide, and the pen
    // moves on by the holder.
    auto picture = Sprite::Create(run.Spr);
    picture->SetScale(scale);
    const Rect drawn = picture->Box();
    auto holder = Node::Create({drawn.width * scale, drawn.height * scale});
    holder->SetCascade(true);
    holder->AddAt(picture, {holder->Center().x, run.OffY - drawn.height / 2});
    return holder;
}

void RevealOneByOne(const Node& label, double interval)
{
    int index = 0;
    // At an interval of 0.05 seconds, the third item starts to appear after 0.1.
    for (const auto& item : label.Children())
        item->SetOpacity(0).Run(Sequence(Delay(interval * index++), FadeIn(kRevealSeconds)));
}

} // namespace

Ptr<CompLabel> CompLabel::CreateWithTable(CompLabelDesc desc)
{
    auto label = std::make_shared<CompLabel>();
    label->m_Data = std::move(desc);
    label->Init();
    return label;
}

void CompLabel::Init()
{
    Typesetter typesetter(*this, m_Data.Wrap);
    for (const auto& run : m_Data.Context) {
        PutText(typesetter, run, m_Data);
        if (!run.Spr.empty())
            typesetter.Put(PictureItem(run, run.Scale.value_or(m_Data.Scale)));
        if (run.Cl)
            typesetter.EndLine();
    }
    // Lines up the last line when no run has closed it; after a closing `Cl` it adds no height.
    typesetter.EndLine();
    // The content hangs below y = 0, so the anchor is negative: for a block 54 tall it lies at
    // -27, the middle.
    SetSize(typesetter.Block()).SetAnchor({0.5, -0.5}).SetCascade(true);
    if (m_Data.ShowOneByOne > 0)
        RevealOneByOne(*this, m_Data.ShowOneByOne / 1000);
}

NodeSummary CompLabel::Summary() const
{
    NodeSummary summary{.speaksForChildren = true};
    for (const auto& run : m_Data.Context)
        summary.text += run.Txt;
    return summary;
}

Ptr<Label> CompLabel::CreateStrokeFont(std::string_view text, double fontSize, Color color, bool strokeEnabled,
                                       double strokeSize, Color strokeColor)
{
    return Label::Create(
        text,
        {.fontSize = fontSize, .color = color, .outline = strokeEnabled ? strokeSize : 0, .outlineColor = strokeColor});
}

Ptr<Label> CompLabel::CreateStrokeFontByTable(const CompLabelDesc& desc)
{
    // Only the font size falls back to the description; colour and stroke fall back to fixed
    // defaults.
    for (const auto& run : desc.Context) {
        if (!run.Txt.empty())
            return CreateStrokeFont(run.Txt, run.fontSize.value_or(desc.fontSize), run.fontColor.value_or(kTextBrown),
                                    run.strokeEnabled.value_or(false), run.strokeSize, run.strokeColor);
    }
    return nullptr;
}

NodePtr CompLabel::CreateComplexLabel(const std::vector<ComplexLabelItem>& items)
{
    auto label = Node::Create();
    label->SetCascade(true);
    NodePtr row;
    double penX = 0;
    double rowY = 0;
    for (const auto& item : items) {
        if (item.Cl) {
            // The next row is created with its first piece, so a break at the end leaves no empty
            // row behind.
            row = nullptr;
            penX = 0;
            rowY -= *item.Cl;
            continue;
        }
        if (!row)
            row = label->Add(Node::Create());
        const NodePtr piece = item.Txt ? item.Txt : Sprite::Create(item.Spr);
        row->AddAt(piece, {penX, 0})->SetAnchor({0, 0.5});
        if (item.Scale)
            piece->SetScale(*item.Scale);
        penX += piece->GetSize().width * item.Scale.value_or(1) + item.Dist;
        // Centred again after each piece: widths 30 and 20 with a gap of 6 put the row at -28. A
        // gap after the last piece counts too.
        row->SetPosition({-penX / 2, rowY}).SetCascade(true);
    }
    return label;
}

} // namespace hg
