/*
 * Expands XML templates into trees of `TemplateElement`s, with parameters, conditions, repeats,
 * slots and used templates worked out, and keeps the results by path. `Load` finds a file and, the
 * first time, runs an `Expander` over its top element. A used file gets an `Expander` of its own,
 * which shares the budget, takes the arguments and slot contents that it knows, and leaves the
 * rest for the user to put on its top node. `Prepare` fills the library ahead of need, `ReadAhead`
 * then reads the values of what is expanded, and `Adopt` moves such files into another library.
 */
#include "engine/templates/TemplateLibrary.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "core/Errors.h"
#include "core/text/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/templates/TemplateElement.h"

namespace hollyfen {
namespace {

/// Deep enough for any screen; a template that uses itself ends here.
constexpr int MaxDepth = 100;
/// Repeats and parameters multiply, so a few lines could otherwise fill the memory.
constexpr int MaxExpansions = 100000;
// A template can write a parameter twice and pass the result on, doubling it with each use: one
// character becomes 16384 after 14 steps, which is over this.
constexpr std::size_t MaxValueLength = 10000;
constexpr std::string_view TooLarge = "the template grows too large";

using Elements = std::vector<std::unique_ptr<TemplateElement>>;
using Attributes = std::vector<TemplateAttribute>;

/// The XML reader keeps both of two attributes with one name, and which one counted would be a matter of chance.
void RefuseRepeatedAttributes(pugi::xml_node xml, std::string_view place) {
    for (pugi::xml_attribute attribute = xml.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        for (pugi::xml_attribute later = attribute.next_attribute(); later; later = later.next_attribute()) {
            if (std::string_view(attribute.name()) == later.name()) {
                FailAt(place, fmt::format("the attribute '{}' is given twice", attribute.name()));
            }
        }
    }
}

// Removes what it finds, so that what stays in the list is what nobody has asked for: `Repeat`
// refuses such leftovers, and `MakeElement` puts them on the element.
std::optional<TemplateAttribute> Take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &TemplateAttribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    TemplateAttribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

std::string TakeValue(Attributes& attributes, std::string_view name) {
    return Take(attributes, name).value_or(TemplateAttribute()).value;
}

/// Zero when it is not written.
int TakeNumber(Attributes& attributes, std::string_view name) {
    const auto attribute = Take(attributes, name);
    // An attribute that is not written gives an optional holding 0, so the failure below is
    // reached only with an attribute whose place can be read.
    const auto number = attribute ? TryParseInt(attribute->value) : 0;
    if (!number) {
        FailAt(attribute->place, fmt::format("'{}' is no whole number", attribute->value));
    }
    return *number;
}

// The later value wins and moves to the end of the list.
void Set(Attributes& attributes, TemplateAttribute attribute) {
    Take(attributes, attribute.name);
    attributes.push_back(std::move(attribute));
}

// Anything but an empty text and "false" is true, "0" included.
bool IsTrue(std::string_view condition) {
    return !condition.empty() && condition != "false";
}

/// Takes the children that belong in the slot of that name.
Elements TakeSlot(Elements& offered, std::string_view name) {
    Elements taken;
    for (auto& element : offered) {
        // A node without a `slot` belongs in the unnamed slot. Other tags, such as `Add`, are
        // never taken and end up among the children of the used template's top node.
        const TemplateAttribute* slot = element->Find("slot");
        if (element->tag == "Node" && (slot != nullptr ? slot->value : "") == name) {
            Take(element->attributes, "slot");
            taken.push_back(std::move(element));
        }
    }
    // Moving an element out left a null behind. Once these are gone, a second slot of the same
    // name finds nothing.
    std::erase(offered, nullptr);
    return taken;
}

void Append(Elements& elements, Elements more) {
    std::ranges::move(more, std::back_inserter(elements));
}

}  // namespace

// The text stays for as long as the file does, while the parsed document can be dropped and made
// again from it by `Top`.
struct TemplateLibrary::File {
    File(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {
        for (auto at = this->text.find('\n'); at != std::string::npos; at = this->text.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    std::string PlaceAt(std::ptrdiff_t offset) const {
        return fmt::format("templates/{}.xml:{}", path,
                           std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    }

    pugi::xml_node Top() {
        if (!parsed) {
            if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
                FailAt(PlaceAt(result.offset), result.description());
            }
            parsed = true;
        }
        return document.document_element();
    }

    std::string path;
    std::string text;
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
    bool parsed = false;
    std::unique_ptr<TemplateElement> expanded;
    /// Whether its values have been read ahead.
    bool ready = false;
};

/// Works out one use of one file.
class TemplateLibrary::Expander {
public:
    Expander(TemplateLibrary& library, File& file, int depth, int& budget)
        : _library(library), _file(file), _depth(depth), _budget(budget) {}

    /// Takes the parameters out of `arguments` and the slots' contents out of `offered`.
    std::unique_ptr<TemplateElement> Run(Attributes& arguments, Elements& offered) {
        _offered = &offered;
        const pugi::xml_node top = _file.Top();
        Elements result;
        if (std::string_view(top.name()) == "Template") {
            const TemplatePlace place(PlaceOf(top));
            RefuseRepeatedAttributes(top, place);
            for (const pugi::xml_attribute parameter : top.attributes()) {
                // A default is worked out with the parameters before it already known: with a="x"
                // and b="${a}-1", a use that gives only a="y" gets "y-1" for b. Arguments that are
                // not declared here stay with the caller.
                auto argument = Take(arguments, parameter.name());
                _parameters.push_back(argument ? std::move(*argument) : Substitute(parameter, place));
            }
            result = ExpandChildren(top);
        } else {
            result = Expand(top);
        }
        // A top element whose condition fails gives no node at all, and so ends here too.
        if (result.size() != 1 || result.front()->tag != "Node" || top.next_sibling()) {
            FailAt(PlaceOf(top), "a template has exactly one top node");
        }
        // "Kit/Button" gives "Button". Without a slash, `rfind` gives `npos`, which wraps to 0
        // when one is added, and the whole path is the name.
        result.front()->defaultName = _file.path.substr(_file.path.rfind('/') + 1);
        // Attributes point into this scope, so it must live as long as the tree. Moving the
        // pointer keeps its address, but leaves the expander without a scope: it runs once.
        result.front()->scopes.push_back(std::move(_ids));
        return std::move(result.front());
    }

private:
    std::string PlaceOf(pugi::xml_node xml) const { return _file.PlaceAt(xml.offset_debug()); }

    void Spend(int expansions, pugi::xml_node xml) {
        // Checked before anything is taken off, so the budget never falls below zero. `Repeat`
        // spends its whole count before it makes the numbers, so a huge count fails before it
        // takes memory.
        if (expansions > _budget) {
            FailAt(PlaceOf(xml), TooLarge);
        }
        _budget -= expansions;
    }

    Elements ExpandChildren(pugi::xml_node xml) {
        if (++_depth > MaxDepth) {
            FailAt(PlaceOf(xml), "nested too deeply");
        }
        Elements children;
        for (const pugi::xml_node child : xml.children()) {
            // With the default parse settings, comments and the blanks between tags make no nodes,
            // so what fails here is real text.
            if (child.type() != pugi::node_element) {
                FailAt(PlaceOf(child), "text belongs in an attribute");
            }
            Append(children, Expand(child));
        }
        --_depth;
        return children;
    }

    Elements Expand(pugi::xml_node xml) {
        Spend(1, xml);
        const TemplatePlace place(PlaceOf(xml));
        // Without `if` the element stays, but an `if` that is written and empty drops it, so
        // if="${icon}" leaves it out when the icon is empty. This comes before the children are
        // expanded, so a template that uses itself can end through its condition.
        if ((xml.attribute("if") && !IsTrue(Substitute(xml.attribute("if"), place).value)) ||
            IsTrue(Substitute(xml.attribute("unless"), place).value)) {
            return {};
        }
        Attributes attributes = ReadAttributes(xml, place);
        const std::string_view tag = xml.name();
        if (tag == "Slot") {
            // In a file that is loaded by itself nothing is offered, and its slots stay empty.
            return TakeSlot(*_offered, TakeValue(attributes, "name"));
        }
        if (tag == "Repeat") {
            return Repeat(xml, attributes);
        }
        Elements result;
        result.push_back(MakeElement(xml, std::move(attributes), place));
        return result;
    }

    Elements Repeat(pugi::xml_node xml, Attributes& attributes) {
        // The items of `each` come first, then the numbers: from="3" count="2" adds "3" and "4". A
        // negative count adds none.
        auto values = SplitTemplateList(TakeValue(attributes, "each"));
        const int first = TakeNumber(attributes, "from");
        const int count = std::max(TakeNumber(attributes, "count"), 0);
        Spend(static_cast<int>(values.size()), xml);
        Spend(count, xml);
        for (int i = 0; i < count; ++i) {
            values.push_back(std::to_string(std::int64_t{first} + i));
        }
        const std::string variable = TakeValue(attributes, "as");
        if (!attributes.empty()) {
            FailAt(PlaceOf(xml), fmt::format("Repeat has no attribute '{}'", attributes.front().name));
        }
        Elements result;
        for (std::string& value : values) {
            // Put in front, the variable hides a parameter or an outer repeat's variable of the
            // same name, as `Substitute` takes the first match. It is removed again before the
            // next value.
            _parameters.insert(_parameters.begin(), {variable.empty() ? "i" : variable, std::move(value), _ids.get()});
            Append(result, ExpandChildren(xml));
            _parameters.erase(_parameters.begin());
        }
        return result;
    }

    std::unique_ptr<TemplateElement> MakeElement(pugi::xml_node xml, Attributes attributes, const std::string& place) {
        // Taken before the used template runs, so that the id names this element and is not handed
        // on as an argument.
        const auto id = Take(attributes, "id");
        // The children are expanded here, with this file's parameters and ids, before the used
        // template places them in its slots.
        Elements children = ExpandChildren(xml);
        std::unique_ptr<TemplateElement> element;
        if (File* used = UsedFile(xml.name(), attributes, place)) {
            if (_depth >= MaxDepth) {
                FailAt(place, "nested too deeply");
            }
            element = Expander(_library, *used, _depth + 1, _budget).Run(attributes, children);
        } else {
            element = MakePlain(xml.name(), place);
        }
        element->place = place;
        for (std::string& component : SplitTemplateList(TakeValue(attributes, "component"))) {
            element->components.push_back(std::move(component));
        }
        // What the used template did not take replaces what its top node has: a width="20" at the
        // use wins over a width="10" in the template.
        for (TemplateAttribute& attribute : attributes) {
            Set(element->attributes, std::move(attribute));
        }
        Append(element->children, std::move(children));
        if (id) {
            Declare(*id, *element);
        }
        return element;
    }

    /// A kit template hides a component of the same name, except in its own file.
    File* UsedFile(std::string_view tag, Attributes& attributes, std::string_view place) {
        if (tag != "Use") {
            // The kit is asked before the plain tags, so a file "Kit/Node" would stand in for
            // `Node` as well.
            File* kit = _library.FindFile(fmt::format("Kit/{}", tag));
            return kit != &_file ? kit : nullptr;
        }
        const std::string path = TakeValue(attributes, "template");
        File* file = _library.FindFile(path);
        if (file == nullptr) {
            FailAt(place, fmt::format("there is no template '{}'", path));
        }
        return file;
    }

    static std::unique_ptr<TemplateElement> MakePlain(const std::string& tag, std::string_view place) {
        auto element = std::make_unique<TemplateElement>();
        element->defaultName = tag;
        if (tag == "Node" || tag == "Add" || tag == "Field" || tag == "Item") {
            element->tag = tag;
        } else if (ComponentClasses::Find(tag) != nullptr) {
            // A component's tag is short for a `Node` with that one component.
            element->tag = "Node";
            element->components.push_back(tag);
        } else {
            FailAt(place, fmt::format("'{}' is neither a component nor a kit template", tag));
        }
        return element;
    }

    static void Declare(const TemplateAttribute& id, TemplateElement& element) {
        // The scope is that of the file where the id was written, which for an id passed on whole
        // is the user's. In a repeat a fixed id fails the second time, while id="cell${i}" gives
        // "cell0", "cell1" and so on.
        if (std::ranges::find(*id.scope, id.value, &IdScope::value_type::first) != id.scope->end()) {
            FailAt(id.place, fmt::format("the id '{}' is taken", id.value));
        }
        // The address stays good because elements are held by pointer and do not move when their
        // lists grow.
        id.scope->emplace_back(id.value, &element);
        element.defaultName = id.value;
    }

    /// An attribute that is nothing but an empty parameter counts as not written.
    Attributes ReadAttributes(pugi::xml_node xml, const TemplatePlace& place) const {
        RefuseRepeatedAttributes(xml, place);
        Attributes attributes;
        for (const pugi::xml_attribute source : xml.attributes()) {
            TemplateAttribute attribute = Substitute(source, place);
            const bool isCondition = attribute.name == "if" || attribute.name == "unless";
            // With an empty `w`, width="${w}" is dropped and a used template keeps its own
            // default, while a plainly written text="" is kept as empty.
            if (!isCondition && (!attribute.value.empty() || *source.value() == '\0')) {
                attributes.push_back(std::move(attribute));
            }
        }
        return attributes;
    }

    TemplateAttribute Substitute(pugi::xml_attribute source, const TemplatePlace& place) const {
        TemplateAttribute result{source.name(), "", _ids.get(), place};
        const std::string_view whole = source.value();
        std::string_view rest = whole;
        for (auto start = rest.find("${"); start != std::string_view::npos; start = rest.find("${")) {
            const auto end = rest.find('}', start);
            const std::string_view name = rest.substr(start + 2, end - start - 2);
            const auto parameter = std::ranges::find(_parameters, name, &TemplateAttribute::name);
            if (end == std::string_view::npos || parameter == _parameters.end()) {
                FailAt(place, fmt::format("there is no parameter '{}'", name));
            }
            // Ids in a parameter that is passed on whole keep the meaning they had where they were written.
            if (name.size() + 3 == whole.size()) {
                // "${icon}" is 4 characters of name and 3 around it, 7 in all, the whole value. In
                // "#${icon}" the whole is 8, so the id is looked up in this file.
                result.scope = parameter->scope;
                // The variable of a `Repeat` has no place of its own.
                result.place = parameter->place.empty() ? place : parameter->place;
            }
            // The parameter's text is not searched again, so a "${" inside it stays as it is.
            result.value.append(rest.substr(0, start)).append(parameter->value);
            if (result.value.size() > MaxValueLength) {
                FailAt(place, TooLarge);
            }
            rest.remove_prefix(end + 1);
        }
        result.value.append(rest);
        return result;
    }

    TemplateLibrary& _library;
    File& _file;
    int _depth;
    /// Shared by all the files of one load.
    int& _budget;
    // Made anew for each use, so two uses of one template can both declare the same id.
    std::unique_ptr<IdScope> _ids = std::make_unique<IdScope>();
    Attributes _parameters;
    Elements* _offered = nullptr;
};

TemplateLibrary::TemplateLibrary() {
    _scope.emplace(*this);
}

// Only the address is kept, so the assets must outlive the library's use of them.
TemplateLibrary::TemplateLibrary(const Assets& assets) : _assets(&assets) {}

// Defined here, where `File` is complete and can be destroyed.
TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::Define(std::string path, std::string xml) {
    // Replaces the file and the tree expanded from it, so references that `Load` gave for this
    // path end here. Other templates already expanded with the old text keep what they took from
    // it.
    auto& file = _files[path];
    file = std::make_unique<File>(std::move(path), std::move(xml));
}

bool TemplateLibrary::Exists(std::string_view path) {
    return FindFile(path) != nullptr;
}

const TemplateElement& TemplateLibrary::Load(std::string_view path) {
    File* file = FindFile(path);
    if (file == nullptr) {
        throw ArgumentError(fmt::format("There is no template '{}'", path));
    }
    // Expanded once, without arguments, so parameters have their defaults. If it fails, nothing is
    // kept and the next call tries again.
    if (!file->expanded) {
        Attributes arguments;
        Elements offered;
        int budget = MaxExpansions;
        file->expanded = Expander(*this, *file, 0, budget).Run(arguments, offered);
    }
    return *file->expanded;
}

void TemplateLibrary::Prepare(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        try {
            Load(path);
        } catch (const std::exception&) {
            // Where it is loaded, it fails again and says so there.
        }
    }

    // What is kept is expanded; a file that is used again is read again from its text, which is quick, and meanwhile
    // its element tree does not take the memory.
    for (auto& [path, file] : _files) {
        // The expanded trees hold strings of their own, so nothing in them points into the
        // document.
        if (file != nullptr && file->parsed) {
            file->document.reset();
            file->parsed = false;
        }
    }
}

void TemplateLibrary::ReadAhead(const FieldTypes& types) {
    const Assets& assets = _assets != nullptr ? *_assets : Assets::Current();
    for (auto& [path, file] : _files) {
        // A tree is read ahead once, with the types known at that time; templates loaded later
        // wait for the next call.
        if (file != nullptr && file->expanded != nullptr && !file->ready) {
            file->ready = true;
            PrepareValues(*file->expanded, types, assets);
        }
    }
}

void TemplateLibrary::Adopt(TemplateLibrary& other) {
    for (auto& [path, file] : other._files) {
        if (file == nullptr) {
            continue;
        }
        // A file that has only been found, or read as a kit, has nothing built from it, and one that was given a
        // text of its own keeps it.
        auto& mine = _files[path];
        // A tree already expanded here is never replaced, so references to it hold. A file that
        // moves keeps its address too, but leaves a null in `other`, which then takes it for
        // missing.
        if (mine == nullptr || (mine->expanded == nullptr && file->expanded != nullptr && mine->text == file->text)) {
            mine = std::move(file);
        }
    }
}

void TemplateLibrary::Clear() {
    // Ends every reference that `Load` gave out, and also forgets which paths were not found.
    _files.clear();
}

TemplateLibrary::File* TemplateLibrary::FindFile(std::string_view path) {
    auto found = _files.find(path);
    if (found == _files.end()) {
        const Assets& assets = _assets != nullptr ? *_assets : Assets::Current();
        auto text = assets.ReadText(fmt::format("templates/{}.xml", path));
        // A path without a file is kept as null, so the assets are not asked for it again, which
        // matters as nearly every tag is looked up as a kit.
        found =
            _files.emplace(path, text ? std::make_unique<File>(std::string(path), std::move(*text)) : nullptr).first;
    }
    return found->second.get();
}

}  // namespace hollyfen
