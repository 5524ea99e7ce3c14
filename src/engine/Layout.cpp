/*
 * Turns the JSON of a layout file into a tree of nodes. Build first expands "use", then lets Make
 * choose a maker by the key that is present, applies the keys common to all kinds and recurses
 * into the children. A SourceError thrown at any depth abandons the whole tree, not just one
 * widget. Load puts an empty panel in place of a missing result.
 */
#include "engine/Layout.h"

#include "engine/Armature.h"
#include "engine/Controls.h"
#include "engine/Particles.h"
#include "engine/ScrollView.h"
#include "engine/Source.h"
#include "engine/TextField.h"

namespace hg::Layout {
namespace {

constexpr std::string_view kPictureFolder = "ui/UiKit/";
// Limits nesting and "use" together, since expanding a "use" also costs a level. Without it a
// layout that uses itself would recurse without end.
constexpr int kMaxDepth = 32;

std::string PicturePath(Fields& fields, std::string_view key)
{
    const std::string name = fields.Text(key);
    // A bare "ok.png" becomes "ui/UiKit/ok.png", while a name with a slash is kept as a full path.
    // An empty name stays empty, so that an absent picture does not turn into the path of the
    // folder.
    return name.empty() || name.find('/') != std::string::npos ? name : std::string(kPictureFolder) + name;
}

Align ReadAlign(Fields& fields)
{
    const std::string align = fields.Text("align");
    if (align.empty() || align == "center")
        return Align::Center;
    if (align != "left" && align != "right")
        throw SourceError(R"("align" must be "left", "center" or "right")");
    return align == "left" ? Align::Left : Align::Right;
}

TextStyle ReadTextStyle(Fields& fields)
{
    constexpr double kLargest = 400;
    const TextStyle plain;
    // An absent "wrap" stays unset, which is distinct from a wrap of 0.
    const TextStyle style{
        .fontSize = fields.Number("fontSize", plain.fontSize),
        .color = fields.Tint("textColor", plain.color),
        .outline = fields.Number("outline", 0),
        .outlineColor = fields.Tint("outlineColor", plain.outlineColor),
        .wrap = fields.Has("wrap") ? std::optional(fields.Number("wrap", 0)) : std::nullopt,
        .align = ReadAlign(fields),
    };
    // The outline may be as thick as the font size but no thicker: size 20 with outline 25 is
    // refused.
    if (style.fontSize < 1 || style.fontSize > kLargest || style.outline > style.fontSize)
        throw SourceError(R"("fontSize" or "outline" is out of all proportion)");
    return style;
}

Insets ReadInsets(const Json& json)
{
    // One number serves all four sides, so a slice of 12 means 12, 12, 12, 12; an array gives each
    // side its own.
    const auto side = [&](std::size_t i) { return ToNumber(json.IsArray() ? json[i] : json, "slice"); };
    return {side(0), side(1), side(2), side(3)};
}

// Applies the keys shared by images, buttons, bars and sliders. Without "size" the sprite keeps
// the size it already has.
template <class T>
Ptr<T> Shaped(Ptr<T> sprite, Fields& fields)
{
    if (fields.Has("slice"))
        sprite->SetSlice(ReadInsets(fields.Raw("slice")));
    sprite->SetFlipped(fields.Flag("flipX"), fields.Flag("flipY"));
    sprite->SetBlend(fields.Additive() ? Blend::Add : Blend::Normal);
    sprite->SetSize(fields.Extent("size", sprite->GetSize()));
    return sprite;
}

NodePtr MakePanel(Fields& fields)
{
    // The "panel" key both picks the kind and gives the size; "size" wins when both are present.
    auto panel = Panel::Create(fields.Extent("size", fields.Extent("panel")));
    if (fields.Has("fill"))
        panel->SetFill(fields.Tint("fill"));
    panel->SetClipping(fields.Flag("clip"));
    return panel;
}

NodePtr MakeImage(Fields& fields)
{
    return Shaped(Sprite::Create(PicturePath(fields, "image")), fields);
}

NodePtr MakeButton(Fields& fields)
{
    auto button =
        Button::Create(PicturePath(fields, "button"), PicturePath(fields, "pressed"), PicturePath(fields, "disabled"));
    // Read even without a title, so a bad style is still refused, though it reaches the label only
    // along with a title.
    const TextStyle style = ReadTextStyle(fields);
    if (fields.Has("title")) {
        button->TitleLabel()->SetStyle(style);
        button->SetTitle(fields.Text("title"));
    }
    return Shaped(button, fields);
}

NodePtr MakeText(Fields& fields)
{
    return Label::Create(fields.Text("text"), ReadTextStyle(fields));
}

NodePtr MakeBitmapText(Fields& fields)
{
    return BitmapLabel::Create(fields.Text("font"), fields.Text("text"));
}

NodePtr MakeBar(Fields& fields)
{
    return Shaped(ProgressBar::Create(PicturePath(fields, "bar"), fields.Number("percent", 0)), fields);
}

NodePtr MakeSlider(Fields& fields)
{
    auto slider = Slider::Create(PicturePath(fields, "slider"), fields.Number("percent", 0));
    slider->SetTrack(PicturePath(fields, "track"));
    slider->SetKnob(PicturePath(fields, "knob"));
    return Shaped(slider, fields);
}

NodePtr MakeCheckBox(Fields& fields)
{
    auto box = CheckBox::Create(PicturePath(fields, "check"), PicturePath(fields, "mark"));
    box->SetSelected(fields.Flag("selected"));
    return box;
}

NodePtr MakeScrollView(Fields& fields)
{
    using enum ScrollView::Direction;
    auto view = ScrollView::Create(fields.Extent("scroll"), fields.Flag("horizontal") ? Horizontal : Vertical);
    view->SetInnerSize(fields.Extent("inner"));
    view->SetBounce(fields.Flag("bounce"));
    return view;
}

NodePtr MakeTextField(Fields& fields)
{
    auto field = TextField::Create(fields.Extent("field"), ReadTextStyle(fields));
    field->SetPlaceholder(fields.Text("placeholder"));
    // Set only when given, so the field otherwise keeps its own limit.
    if (fields.Has("maxLength"))
        field->SetMaxLength(static_cast<std::size_t>(fields.Int("maxLength", 0)));
    return field;
}

NodePtr MakeArmature(Fields& fields)
{
    auto armature = Armature::Create(fields.Text("skeleton"));
    if (fields.Has("play"))
        armature->Play(fields.Text("play"));
    return armature;
}

NodePtr MakeParticles(Fields& fields)
{
    return Particles::Create(fields.Text("particles"));
}

NodePtr Make(Fields& fields)
{
    // "font" comes before "text", which it also has.
    constexpr std::pair<std::string_view, NodePtr (*)(Fields&)> kKinds[] = {
        {"panel", MakePanel},       {"image", MakeImage},     {"button", MakeButton},     {"font", MakeBitmapText},
        {"text", MakeText},         {"bar", MakeBar},         {"slider", MakeSlider},     {"check", MakeCheckBox},
        {"scroll", MakeScrollView}, {"field", MakeTextField}, {"skeleton", MakeArmature}, {"particles", MakeParticles},
    };
    // The first key in the table's order wins, whatever the order in the file: a widget with both
    // "image" and "text" is an image.
    for (const auto& [key, make] : kKinds)
        if (fields.Has(key))
            return make(fields);
    throw SourceError("a widget does not say what kind it is");
}

void ReadCommonKeys(const NodePtr& node, Fields& fields, Size parent)
{
    node->SetName(fields.Text("name")).SetTag(fields.Int("tag", kNoTag)).SetZOrder(fields.Int("z", 0));
    // "at" wins over "offset", which counts from the parent's centre: in a parent of 200 by 100,
    // an offset of (10, -5) gives (110, 45).
    node->SetPosition(fields.Point("at", parent.Center() + fields.Point("offset")));
    node->SetAnchor(fields.Point("anchor", {0.5, 0.5}));
    node->SetScale(fields.Pair("scale", {1, 1})).SetRotation(fields.Number("rotation", 0));
    // The node's own opacity is the default, so a value set while it was made survives when the
    // key is absent.
    node->SetOpacity(fields.Number("opacity", node->Opacity())).SetColor(fields.Tint("color"));
    // A panel's opacity is its fill's, which is not meant for what stands on it.
    node->SetVisible(fields.Flag("visible", true)).SetCascade(!fields.Has("fill"));
    if (const auto widget = As<Widget>(node))
        widget->SetTouchable(fields.Flag("touch", widget->IsTouchable()));
}

// The root of the layout that `user` names, with the user's keys and children.
Json Expand(const Json& user)
{
    // The "use" of the user is dropped below, but one in the used layout stays in the result.
    // Build then expands that in turn, so chains unroll one link at a time.
    Json merged = ToJson(ToText(user["use"], "use"));
    for (const auto& [key, value] : user.Members()) {
        // Children are added after those of the used layout, while other keys replace theirs.
        // Children A and B with a user's C give A, B, C.
        if (key == "children") {
            for (const Json& child : ToList(value, key))
                merged.Slot(key).Push(child);
        } else if (key != "use") {
            merged.Set(key, value);
        }
    }
    // ReadCommonKeys prefers "at", so one inherited from the used layout would silence the user's
    // own offset.
    if (user.Has("offset") && !user.Has("at"))
        merged.Erase("at");
    return merged;
}

NodePtr Build(const Json& json, Size parent, int depth)
{
    if (depth > kMaxDepth)
        throw SourceError("it is nested too deeply, or uses itself");
    if (json.Has("use"))
        return Build(Expand(json), parent, depth + 1);

    Fields fields(json, "a widget");
    NodePtr node = Make(fields);
    ReadCommonKeys(node, fields, parent);
    const auto view = As<ScrollView>(node);
    // A scroll view's children belong on its content, and take their default positions from the
    // content's size, not from the visible window.
    Node& holder = view ? *view->Content() : *node;
    for (const Json& child : fields.List("children"))
        holder.Add(Build(child, holder.GetSize(), depth + 1));
    // Comes last, after the maker, the common keys and "children" have all been read through the
    // same Fields.
    fields.RefuseOthers();
    return node;
}

} // namespace

NodePtr Load(std::string_view file)
{
    const NodePtr root = ReadSource(file, [](const Json& json) { return Build(json, kScreenSize, 0); });
    if (root && root->Name().empty())
        root->SetName(std::string(file.substr(file.rfind('/') + 1)));
    // The name defaults to the file's last path part: "ui/Shop.json" gives "Shop.json". With no
    // slash, npos + 1 wraps to 0 and the whole name is kept.
    return root ? root : Panel::Create(kScreenSize);
}

} // namespace hg::Layout
