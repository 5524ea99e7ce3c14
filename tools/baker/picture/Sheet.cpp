/*
 * Parses an SVG file with libxml2 and walks its tree once, in document order, to collect ids,
 * style elements and pictures. The collected pointers lead into the document, which copies of a
 * Sheet share and keep alive.
 */
#include "baker/picture/Sheet.h"

#include <fmt/format.h>
#include <libxml/parser.h>

namespace hg::baker {
namespace {

std::shared_ptr<xmlDoc> Parse(const fs::path& file)
{
    const Bytes text = ReadFile(file);
    std::string firstError;
    // The handler writes to a local string, so it is taken off again right after parsing. It keeps
    // the first real error, as later ones often just follow from it, and skips warnings.
    xmlSetStructuredErrorFunc(&firstError, [](void* data, auto* error) {
        if (auto& first = *static_cast<std::string*>(data); first.empty() && error->level >= XML_ERR_ERROR)
            first = fmt::format("{}: {}", error->line, Split(error->message, '\n').front());
    });
    std::shared_ptr<xmlDoc> document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                                   XML_PARSE_NONET | XML_PARSE_NOCDATA),
                                     xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document)
        throw SourceError(file.string(), firstError.empty() ? "is empty" : "line " + firstError);
    return document;
}

// Compares with sheet.root and reports places by sheet.path, so both must be set before the walk.
void Index(Sheet& sheet, const Element* parent)
{
    for (const Element* element = parent->children; element; element = element->next) {
        if (element->type != XML_ELEMENT_NODE)
            continue;
        const std::string id = AttributeOf(element, "id");
        if (!id.empty() && !sheet.ids.emplace(id, element).second)
            throw SourceError(sheet.PlaceOf(element), fmt::format("the id {} is used twice", id));
        // Only direct children of the root count as pictures; deeper elements with such an id are
        // merely indexed.
        if (parent == sheet.root && (id.ends_with(".png") || id.ends_with(".jpg")))
            sheet.pictures.push_back(element);
        if (TagOf(element) == "style")
            sheet.styles.push_back(element);
        Index(sheet, element);
    }
}

} // namespace

Sheet::Sheet(const fs::path& file)
    : path(file.string()), document(Parse(file)), root(xmlDocGetRootElement(document.get()))
{
    if (TagOf(root) != "svg")
        throw SourceError(path, "the root element is not <svg>");
    Index(*this, root);
}

std::string Sheet::PlaceOf(const Element* element) const
{
    return fmt::format("{}:{}", path, xmlGetLineNo(element));
}

// The view points into the document and must not outlive it.
std::string_view TagOf(const Element* element)
{
    return reinterpret_cast<const char*>(element->name);
}

std::string AttributeOf(const Element* element, const char* name)
{
    // xmlGetProp returns a copy that the caller must release with xmlFree.
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(element, reinterpret_cast<const xmlChar*>(name)),
                                                      xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

} // namespace hg::baker
