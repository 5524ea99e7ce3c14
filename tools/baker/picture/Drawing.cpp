/*
 * Copies one picture, with everything it refers to, into markup that stands alone. For each
 * picture Sheets::Drawings runs a fresh Extractor, which walks the element tree and resolves every
 * reference through the sheet's scope. Resolve and Define call each other through the attributes
 * and contents of what they find, so definitions pile up in m_Definitions until nothing new is
 * referred to. The finished Drawing holds only text and numbers, no pointers into the sheets.
 */
#include "baker/picture/Drawing.h"

#include "baker/picture/Color.h"

#include <fmt/format.h>
#include <glib.h>
#include <libxml/tree.h>

#include <algorithm>
#include <set>

namespace hg::baker {
namespace {

std::string Escape(const std::string& text)
{
    g_autofree gchar* escaped = g_markup_escape_text(text.data(), std::ssize(text));
    return escaped;
}

ViewBox ViewBoxOf(const Sheet& sheet, const Element* symbol)
{
    std::string text = AttributeOf(symbol, "viewBox");
    // SVG allows commas as well as spaces between the numbers, so "0,0,40,20" and "0 0 40 20" give
    // the same box.
    std::ranges::replace(text, ',', ' ');
    const auto numbers = SplitAtSpaces(text);
    if (numbers.size() != 4)
        throw SourceError(sheet.PlaceOf(symbol), "a symbol needs a viewBox of four numbers");
    return {ParseNumber(numbers[0]), ParseNumber(numbers[1]), ParseNumber(numbers[2]), ParseNumber(numbers[3])};
}

// Writes out a picture and all that it refers to. Each id is renamed, as two sheets may have chosen the same.
class Extractor {
public:
    Extractor(Sheets& sheets, const Sheet& home, const Element* picture) : m_Sheets(sheets)
    {
        m_Drawing = {.name = AttributeOf(picture, "id"), .place = home.PlaceOf(picture)};
        AddStyles(home);
        const std::string id = Define(home, picture);
        std::string frame;
        if (TagOf(picture) == "symbol") {
            const ViewBox box = m_Drawing.viewBox.emplace(ViewBoxOf(home, picture));
            // The use element gets exactly the viewBox's place and size, so the symbol is drawn
            // unscaled at its own coordinates. A group has no frame.
            frame = fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", box.x, box.y, box.width, box.height);
        }
        // What the root sets, such as a fill, must still reach the picture, so it moves to the
        // wrapping group. This has to come before the markup is put together, because resolving
        // these attributes may add definitions.
        const std::string inherited = Attributes(home, home.root, {"id", "width", "height", "viewBox", "data-uses"});
        m_Drawing.markup = fmt::format(R"(<defs>{}{}</defs><g{}><use href="#{}" {}/></g>)", m_Styles, m_Definitions,
                                       inherited, id, frame);
    }

    const Drawing& Result() const { return m_Drawing; }

private:
    // The sheet is kept with the element because the element's own references must be looked up
    // from the sheet that defines it, not from the one that refers to it.
    struct Found {
        const Sheet* sheet;
        const Element* element;
    };

    // The sheet's own rules come last, and so win.
    void AddStyles(const Sheet& sheet)
    {
        // A sheet's scope begins with the sheet itself, and sheets may use each other, so without
        // this mark the recursion would not end.
        if (!m_Styled.insert(&sheet).second)
            return;
        for (const Sheet* other : m_Sheets.ScopeOf(sheet))
            AddStyles(*other);
        for (const Element* style : sheet.styles)
            m_Styles += "<style>" + Content(sheet, style) + "</style>";
    }

    std::optional<Found> Find(const Sheet& from, const std::string& id)
    {
        for (const Sheet* sheet : m_Sheets.ScopeOf(from))
            if (const auto found = sheet->ids.find(id); found != sheet->ids.end())
                return Found{sheet, found->second};
        return std::nullopt;
    }

    // The new name of an id that the element refers to.
    std::string Resolve(const Sheet& sheet, const Element* element, const std::string& id)
    {
        // A definition in scope takes precedence over an automatic gradient of the same id.
        if (const auto found = Find(sheet, id))
            return Define(*found->sheet, found->element);
        const auto gradient = AutomaticGradient(id);
        if (!gradient)
            throw SourceError(sheet.PlaceOf(element), fmt::format("#{} is not defined", id));
        // An automatic gradient keeps its id, which spells out its content and so means the same
        // in every sheet. It contains a dash, so it cannot clash with names such as "d0".
        if (m_Gradients.insert(id).second)
            m_Definitions += *gradient;
        return id;
    }

    std::string Define(const Sheet& sheet, const Element* element)
    {
        // The name is entered before the element's contents are walked. A reference back to the
        // element then finds the name instead of recursing forever, and several references share
        // one definition. The entry stays valid while the recursion adds names, as a map does not
        // move its nodes.
        const auto [entry, isNew] = m_Names.emplace(element, fmt::format("d{}", m_Names.size()));
        if (!isNew)
            return entry->second;
        // Walking the contents may append other definitions, so this text is finished first and
        // added whole afterwards.
        const std::string rest = fmt::format(R"( id="{}"{})", entry->second, AfterTag(sheet, element));
        if (TagOf(element) == "filter" && AttributeOf(element, "width").empty())
            m_Drawing.openFilters.push_back(rest);
        else
            m_Definitions += fmt::format("<{}{}", TagOf(element), rest);
        return entry->second;
    }

    std::string ResolveUrls(const Sheet& sheet, const Element* element, std::string text)
    {
        constexpr std::string_view kOpening = "url(#";
        for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
            // After this step the position is where the id starts. The next search begins there,
            // in the new name, so a reference is not renamed twice: "url(#glow)" may become
            // "url(#d3)" and is then passed over.
            at += kOpening.size();
            const size_t length = text.find(')', at) - at;
            text.replace(at, length, Resolve(sheet, element, text.substr(at, length)));
        }
        return text;
    }

    std::string Attributes(const Sheet& sheet, const Element* element, const std::set<std::string_view>& except)
    {
        std::string text;
        for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
            // libxml2 keeps a namespace prefix apart from the name, so xlink:href also arrives
            // here as href and is written without the prefix.
            const char* name = reinterpret_cast<const char*>(attribute->name);
            if (except.contains(name))
                continue;
            std::string value = ResolveUrls(sheet, element, AttributeOf(element, name));
            if (std::string_view(name) == "href")
                value = "#" + Resolve(sheet, element, value.substr(value.starts_with('#') ? 1 : 0));
            text += fmt::format(R"( {}="{}")", name, Escape(value));
        }
        return text;
    }

    // A symbol that is used without a size keeps its own, where SVG would stretch it over the whole picture.
    std::string DefaultSize(const Sheet& sheet, const Element* use)
    {
        const std::string link = AttributeOf(use, "href");
        // A width or a height given by the use element is enough to leave its size alone.
        if (link.empty() || !AttributeOf(use, "width").empty() || !AttributeOf(use, "height").empty())
            return "";
        const auto target = Find(sheet, link.substr(1));
        if (!target || TagOf(target->element) != "symbol" || AttributeOf(target->element, "viewBox").empty())
            return "";
        const ViewBox box = ViewBoxOf(*target->sheet, target->element);
        return fmt::format(R"( width="{}" height="{}")", box.width, box.height);
    }

    std::string AfterTag(const Sheet& sheet, const Element* element)
    {
        // The old id is dropped. Define puts a new one in front, and a nested element needs none,
        // since whatever refers to it gets its own copy among the definitions.
        std::string text = Attributes(sheet, element, {"id"});
        if (TagOf(element) == "use")
            text += DefaultSize(sheet, element);
        return fmt::format("{}>{}</{}>", text, Content(sheet, element), TagOf(element));
    }

    // Only elements and text that is not blank are written. Comments and indentation drop out, so
    // editing them leaves the markup as it was.
    std::string Content(const Sheet& sheet, const Element* element)
    {
        std::string text;
        for (const Element* child = element->children; child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE)
                text += fmt::format("<{}{}", TagOf(child), AfterTag(sheet, child));
            else if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child))
                text += Escape(ResolveUrls(sheet, element, reinterpret_cast<const char*>(child->content)));
        }
        return text;
    }

    Sheets& m_Sheets;
    Drawing m_Drawing;
    std::string m_Styles;
    std::string m_Definitions;
    std::set<const Sheet*> m_Styled;
    std::set<std::string> m_Gradients;
    // Keyed by element and not by id, because two sheets may use one id for different things.
    std::map<const Element*, std::string> m_Names;
};

} // namespace

std::vector<Drawing> Sheets::Drawings(const fs::path& file)
{
    const Sheet& sheet = Load(file);
    std::vector<Drawing> drawings;
    // Numbering starts again at d0 for each picture, so adding a picture to the sheet does not
    // rename anything in the others.
    for (const Element* picture : sheet.pictures)
        drawings.push_back(Extractor(*this, sheet, picture).Result());
    return drawings;
}

std::vector<const Sheet*> Sheets::ScopeOf(const Sheet& sheet)
{
    std::vector<const Sheet*> scope{&sheet};
    for (const std::string& used : SplitAtSpaces(AttributeOf(sheet.root, "data-uses")))
        scope.push_back(&Load(used));
    scope.push_back(&Load(kCommonSheet));
    return scope;
}

// Callers hold plain pointers to sheets and their elements while further sheets are loaded. This
// works because a std::map leaves its entries in place; a container that moves them would break
// it.
const Sheet& Sheets::Load(const fs::path& file)
{
    if (const auto loaded = m_Sheets.find(file); loaded != m_Sheets.end())
        return loaded->second;
    // The sheet is built from its full path directly inside the map. If that throws, no entry is
    // left behind.
    return m_Sheets.try_emplace(file, m_Folder / file).first->second;
}

} // namespace hg::baker
