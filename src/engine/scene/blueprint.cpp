/*
 * Turns layout files into trees of elements with the styles, templates, parameters, slots, repeats
 * and conditions worked in. Document reads a file once and keeps it as written; Of expands it once
 * and keeps the result. Expansion goes from the root down: Expand handles repeats and slots,
 * ExpandOnce fills in parameters, tests conditions and applies styles, and ApplyTemplate replaces
 * an element by the root of the layout it uses, which is expanded in the same way. Each element
 * and attribute carries the place it came from, so that errors can name a file and line. The
 * finished tree is sealed last.
 */
#include "engine/scene/blueprint.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/scene/binder.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>

namespace {

using Attribute = Blueprint::Attribute;
using Attributes = std::vector<Attribute>;

// Bounds chains of styles and of templates, so that one leading back to itself ends in an error
// instead of exhausting the stack.
constexpr int deepestNesting = 64;

Blueprint ReadElement(pugi::xml_node element, const std::string* file, std::string_view text) {
    const auto lineAt = [text](ptrdiff_t offset) {
        return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
    };
    Blueprint read{element.name(), {file, lineAt(element.offset_debug())}};
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // pugixml accepts a repeated attribute, while the lookups here count on each name
        // occurring once.
        if (read.Find(std::string_view(attribute.name())))
            read.place.Fail(fmt::format("the attribute {} is given twice", attribute.name()));
        read.attributes.push_back({attribute.name(), attribute.value(), read.place});
    }
    for (const pugi::xml_node child : element.children()) {
        // By default pugixml drops comments and blank text, so what is left beside elements is
        // text that a layout has no use for.
        if (child.type() != pugi::node_element)
            read.place.Fail("stray text");
        read.children.push_back(ReadElement(child, file, text));
    }
    return read;
}

// A file as it is written.
const Blueprint& Document(const std::string& layoutName) {
    // Entries of a std::map stay where they are as others are added. Places point at the key for
    // their file name, and callers hold on to a root while further documents are read.
    static std::map<std::string, Blueprint> documents;
    const auto entry = documents.try_emplace(Blueprint::FileOf(layoutName)).first;
    auto& [file, root] = *entry;
    // An empty type marks a file not yet read. If reading throws, the entry stays empty and the
    // next call tries again.
    if (root.type.empty()) {
        const std::string text = Content::Read(file);
        pugi::xml_document document;
        if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
            const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
            Blueprint::Place{&file, static_cast<int>(line)}.Fail(result.description());
        }
        root = ReadElement(document.document_element(), &file, text);
    }
    return root;
}

std::optional<Attribute> Take(Attributes& attributes, const Blueprint::Key& name) {
    const auto found = std::ranges::find_if(attributes, [&](const Attribute& each) { return each.Is(name); });
    if (found == attributes.end())
        return std::nullopt;
    const Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

// Changes win, and names stay unique: a changed attribute is taken out and added at the end, so
// a=1 b=2 with the change a=3 becomes b=2 a=3.
void Override(Attributes& attributes, const Attributes& changes) {
    for (const Attribute& change : changes) {
        Take(attributes, change.Name());
        attributes.push_back(change);
    }
}

// Replaces each $name. A value that is nothing but a parameter keeps the place where the parameter was given, so that
// errors point there and references are looked up from that file.
Attribute Substitute(Attribute attribute, const Attributes& parameters) {
    std::string& value = attribute.value;
    // In "Row$i" with i as 12, the $ is at 3 and two characters give way to "12", making "Row12";
    // the search goes on from 5. Being past the inserted text, it doesn't expand a $ that came
    // with the value. A $ without a letter or digit after it stays as it is.
    for (size_t at = 0; (at = value.find('$', at)) != value.npos;) {
        const auto end =
            std::find_if_not(value.begin() + at + 1, value.end(), [](unsigned char c) { return isalnum(c); });
        const std::string name(value.begin() + at + 1, end);
        if (name.empty()) {
            ++at;
            continue;
        }
        const auto parameter = std::ranges::find(parameters, name, &Attribute::Name);
        if (parameter == parameters.end())
            attribute.place.Fail(fmt::format("there is no parameter ${}", name));
        // This has to be tested before the replacement changes the size.
        if (value.size() == name.size() + 1)
            attribute.place = parameter->place;
        value.replace(at, name.size() + 1, parameter->value);
        at += parameter->value.size();
    }
    return attribute;
}

const Blueprint* FindStyle(std::string_view type, std::string_view name) {
    for (const Blueprint& style : Document("styles").children) {
        const Attribute* target = style.Find("for");
        const Attribute* styleName = style.Find("name");
        if (target && styleName && target->value == type && styleName->value == name)
            return &style;
    }
    return nullptr;
}

// Lays an element's attributes over those of its style, and of that style's own, down to the type's default style.
Attributes WithStyle(const std::string& type, Attributes own, int depth = 0) {
    // Naming a style that doesn't exist is an error, but a type without a default style is fine
    // and keeps its own attributes.
    const auto named = Take(own, "style");
    const Blueprint* style = FindStyle(type, named ? named->value : "default");
    if (named && (!style || depth > deepestNesting))
        named->place.Fail(fmt::format("there is no {} style \"{}\"", type, named->value));
    if (!style)
        return own;
    // The style's `for` and `name` serve to find it and must not reach the element. Its `style`,
    // if it has one, names the next style down; without one that is the default, where the
    // recursion stops. FindStyle matches only styles with a name, so taking it can't come back
    // empty.
    Attributes styled = style->attributes;
    Take(styled, "for");
    if (Take(styled, "name")->value != "default")
        styled = WithStyle(type, std::move(styled), depth + 1);
    Override(styled, own);
    return styled;
}

// Anything but an empty value or "false" holds, "0" included.
bool IsTrue(std::string_view value) {
    return !value.empty() && value != "false";
}

// What the user of a template hands to it.
struct Arguments {
    Attributes parameters;
    // These are the children written inside the element that uses the template. Slots move theirs
    // out of this vector, and ApplyTemplate appends the rest to the template's root. It is null
    // for a layout expanded on its own.
    std::vector<Blueprint>* slotted = nullptr;
    int depth = 0;
};

void Expand(const Blueprint& element, const Arguments& arguments, std::vector<Blueprint>& out);

std::vector<Blueprint> ExpandChildren(const Blueprint& element, const Arguments& arguments) {
    std::vector<Blueprint> children;
    for (const Blueprint& child : element.children)
        Expand(child, arguments, children);
    return children;
}

Attributes SubstituteAll(const Blueprint& element, const Arguments& arguments) {
    Attributes attributes;
    for (const Attribute& attribute : element.attributes)
        attributes.push_back(Substitute(attribute, arguments.parameters));
    return attributes;
}

// Moves the attributes that a template declares as parameters out of `given`.
Attributes TakeParameters(const Blueprint& root, Attributes& given, Blueprint::Place user) {
    Attributes parameters;
    for (const Blueprint& child : root.children) {
        if (child.type != "Param")
            continue;
        const Attribute* name = child.Find("name");
        const Attribute* fallback = child.Find("default");
        // Counting the attributes also catches a misspelt one, such as "defualt".
        if (!name || child.attributes.size() != (fallback ? 2u : 1u))
            child.place.Fail("a Param has a name and perhaps a default");
        // A given value goes before the default. Taking it out of `given` keeps it from ending up
        // as an attribute of the template's root as well.
        if (auto value = Take(given, name->value))
            parameters.push_back(std::move(*value));
        else if (fallback)
            parameters.push_back({name->value, fallback->value, fallback->place});
        else
            user.Fail(fmt::format("{} needs the parameter {}", *root.place.file, name->value));
    }
    return parameters;
}

// Turns an element that may say `use` into its template's root, with its own attributes and children worked in.
Blueprint ApplyTemplate(Blueprint element, int depth) {
    const auto use = Take(element.attributes, "use");
    // An empty `use` means no template, so a parameter can decide whether there is one.
    if (!use || use->value.empty())
        return element;
    if (depth > deepestNesting || !Content::Find(Blueprint::FileOf(use->value)))
        use->place.Fail(fmt::format("there is no layout \"{}\", or it uses itself", use->value));

    const Blueprint& root = Document(use->value);
    // The order matters here: parameters leave the element's attributes before the rest override
    // the root's, and expanding the root's children lets slots claim the element's children before
    // those left over are appended.
    const Arguments arguments{TakeParameters(root, element.attributes, element.place), &element.children, depth + 1};
    Blueprint result{root.type, root.place, SubstituteAll(root, arguments), ExpandChildren(root, arguments)};
    Override(result.attributes, element.attributes);
    // A widget was styled before its template was applied; a plain node leaves that to the template's root.
    if (element.IsPlainNode())
        result.attributes = WithStyle(result.type, std::move(result.attributes));
    // The template's root may itself use a template. The children it has by now can go to that
    // one's slots; the element's unclaimed ones are added only afterwards.
    result = ApplyTemplate(std::move(result), depth + 1);
    std::ranges::move(element.children, std::back_inserter(result.children));
    return result;
}

// Moves the user's children that ask for this slot into its place, in their order. As they are
// moved, a second slot of the same name, or a later round of a repeat, finds none left.
void FillSlot(const Blueprint& slot, const Arguments& arguments, std::vector<Blueprint>& out) {
    const Attribute* name = slot.Find("name");
    if (!name)
        slot.place.Fail("a Slot needs a name");
    if (!arguments.slotted)
        return;
    for (auto child = arguments.slotted->begin(); child != arguments.slotted->end();) {
        const Attribute* wanted = child->Find("slot");
        if (!wanted || wanted->value != name->value) {
            ++child;
            continue;
        }
        // A child with slot="body" that meets a Slot with name="body" and slot="content" goes on
        // as slot="content"; otherwise it loses the attribute.
        Take(child->attributes, "slot");
        // A template may pass its slot on into one of the template that it uses itself.
        if (const Attribute* onward = slot.Find("slot"))
            child->attributes.push_back(*onward);
        out.push_back(std::move(*child));
        child = arguments.slotted->erase(child);
    }
}

void ExpandOnce(const Blueprint& element, const Arguments& arguments, std::vector<Blueprint>& out) {
    Attributes attributes = SubstituteAll(element, arguments);
    Take(attributes, "repeat");
    const auto onlyIf = Take(attributes, "if");
    const auto unless = Take(attributes, "unless");
    // Returning before the children and the template are expanded lets a layout use itself under a
    // condition that fails at some depth. The attributes are substituted by then, so even a
    // dropped element needs its parameters to exist.
    if ((onlyIf && !IsTrue(onlyIf->value)) || (unless && IsTrue(unless->value)))
        return;
    if (!element.IsPlainNode())
        attributes = WithStyle(element.type, std::move(attributes));
    Blueprint expanded{element.type, element.place, std::move(attributes), ExpandChildren(element, arguments)};
    out.push_back(ApplyTemplate(std::move(expanded), arguments.depth));
}

void Expand(const Blueprint& element, const Arguments& arguments, std::vector<Blueprint>& out) {
    if (element.type == "Param")
        return;
    if (element.type == "Slot")
        return FillSlot(element, arguments, out);
    const Attribute* repeat = element.Find("repeat");
    if (!repeat)
        return ExpandOnce(element, arguments, out);

    // The count is substituted with the outer parameters, so within another repeat it may depend
    // on that one's $i. Zero leaves the element out.
    const auto count = ParseNumber<uint16_t>(Substitute(*repeat, arguments.parameters).value);
    if (!count)
        element.place.Fail("repeat takes a count");
    Arguments counted = arguments;
    for (int index = 0; index < *count; ++index) {
        // Each round replaces $i, which runs from 0: a repeat of 3 gives 0, 1 and 2. It hides an
        // outer repeat's $i, or a parameter called i, for the element and what is below it.
        Override(counted.parameters, {{"i", std::to_string(index), element.place}});
        ExpandOnce(element, counted, out);
    }
}

// Looks up each element's component once, null where its type isn't registered, and counts the
// elements of its subtree with itself: a root with two childless children has 3.
void Seal(Blueprint& element) {
    element.sealed.component = ComponentType::Find(element.type);
    element.sealed.elements = 1;
    for (Blueprint& child : element.children) {
        Seal(child);
        element.sealed.elements += child.sealed.elements;
    }
}

bool HasSlot(const Blueprint& element) {
    return element.type == "Slot" || std::ranges::any_of(element.children, HasSlot);
}

} // namespace

void Blueprint::Place::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", *file, line, problem));
}

const Blueprint& Blueprint::Of(const std::string& layoutName) {
    static std::map<std::string, Blueprint> expanded;
    if (const auto found = expanded.find(layoutName); found != expanded.end())
        return found->second;
    const Blueprint& root = Document(layoutName);
    // Nobody hands parameters to a layout opened by name, so each takes its default, and one
    // without a default is an error.
    std::vector<Attribute> noneGiven;
    std::vector<Blueprint> result;
    Expand(root, {TakeParameters(root, noneGiven, root.place)}, result);
    // A condition or a repeat on the root can leave none or several.
    if (result.size() != 1)
        root.place.Fail("a layout has exactly one root");
    // The entry is made only once the expansion has succeeded; made earlier, a failure would leave
    // an empty blueprint for the next call to return.
    Blueprint& final = expanded[layoutName];
    final = std::move(result.front());
    Seal(final);
    return final;
}

std::string Blueprint::FileOf(std::string_view layoutName) {
    return fmt::format("layouts/{}.xml", layoutName);
}

bool Blueprint::IsTemplate(const std::string& layoutName) {
    const Blueprint& root = Document(layoutName);
    // Parameters are sought directly under the root, where TakeParameters reads them, but slots at
    // any depth.
    return root.type == "Styles" || HasSlot(root) || std::ranges::count(root.children, "Param", &Blueprint::type) > 0;
}

const std::vector<std::string>& Blueprint::LayerNames() {
    static const std::vector<std::string> names = [] {
        const Attribute* layers = Document("styles").Find("layers");
        // Without a `layers` attribute there is the single layer "Default". The words are copied
        // into strings because they are views.
        const auto words = Words(layers ? std::string_view(layers->value) : "Default");
        return std::vector<std::string>(words.begin(), words.end());
    }();
    return names;
}

// The result points into `attributes` and is lost when that vector changes; null means that there
// is no such attribute.
const Attribute* Blueprint::Find(const Key& name) const {
    const auto found = std::ranges::find_if(attributes, [&](const Attribute& each) { return each.Is(name); });
    return found == attributes.end() ? nullptr : &*found;
}
