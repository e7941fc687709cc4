/*
 * Turns XML text into a tree of elements that know their source lines, and fills C++ fields from
 * such a tree. The parser walks pugixml's nodes in document order and counts lines as it goes. A
 * reader stands for one element or one piece of text, and makes a further reader for each member,
 * item or map entry. It notes which attributes and children were used, and once its field is done,
 * any left over are errors. Handles are resolved as paths from an origin object.
 */
#include "engine/fields/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

class XmlParser {
public:
    XmlParser(std::string_view text, std::string file)
        : _text(text), _position{std::make_shared<const std::string>(std::move(file)), 1} {}

    XmlElement Parse() {
        // Parsed in place, so that a name's address gives its line.
        _buffer = _text;
        // pugixml writes into the buffer it parses, so lines are counted in _text, which stays as
        // it was. Naming UTF-8 avoids a conversion, which would move the names to another buffer.
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            _buffer.data(), _buffer.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
        if (!result) MoveTo(result.offset).Fail(result.description());
        return Convert(document.document_element());
    }

private:
    /// Offsets only grow, as the document is walked in order.
    const SourceLine& MoveTo(std::ptrdiff_t offset) {
        const size_t end = std::clamp(static_cast<size_t>(offset), _offset, _text.size());
        _position.line += static_cast<int>(std::ranges::count(_text.substr(_offset, end - _offset), '\n'));
        _offset = end;
        return _position;
    }

    XmlElement Convert(const pugi::xml_node& node) {
        // The order matters: the element's name, then its attributes, then its children, because
        // MoveTo cannot go back.
        XmlElement element{node.name(), node.text().get(), {}, {}, MoveTo(node.name() - _buffer.data())};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const SourceLine& source = MoveTo(attribute.name() - _buffer.data());
            // pugixml accepts a repeated attribute, so it is caught here.
            if (element.FindAttribute(attribute.name())) source.Fail(fmt::format("{} is set twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), source});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string_view _text;
    std::string _buffer;
    size_t _offset = 0;
    SourceLine _position;
};

// The items are views into text. "a, b," gives a and b, as a comma at the end adds nothing, while
// "a,,b" has an empty item in the middle.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const size_t comma = std::min(text.find(','), text.size());
        std::string_view item = text.substr(0, comma);
        while (item.starts_with(' ')) item.remove_prefix(1);
        while (item.ends_with(' ')) item.remove_suffix(1);
        items.push_back(item);
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return items;
}

/// Reads one value, from an element or from the text of an attribute. Each field and item gets a reader of its own.
class XmlReader final : public Fields {
public:
    XmlReader(const XmlElement& element, const Object* origin)
        : Fields(Purpose::Read),
          _element(&element),
          _name(element.name),
          _text(element.text),
          _source(element.source),
          _origin(origin) {}

    XmlReader(std::string_view name, std::string_view text, const SourceLine& source, const Object* origin)
        : Fields(Purpose::Read), _name(name), _text(text), _source(source), _origin(origin) {}

    // Runs the codec, then refuses what it did not use, so a misspelt name is reported at its own
    // line instead of being ignored. A reader of plain text has no parts to check.
    void Read(const Field& field) {
        field.Transfer(*this);
        if (!_element) return;
        for (const XmlAttribute& attribute : _element->attributes) {
            if (!IsTaken(&attribute)) attribute.source.Fail(fmt::format("{} has no field {}", _name, attribute.name));
        }
        for (const XmlElement& child : _element->children) {
            if (!IsTaken(&child)) child.source.Fail(fmt::format("{} has no field {}", _name, child.name));
        }
    }

    std::string Where() const override { return fmt::format("{}: {}", _source.ToString(), _name); }
    std::string Kind() const override { return std::string(_name); }

    using Fields::Value;

    void Value(bool& value) override {
        if (_text != "true" && _text != "false") FailToParse(_text, "true or false");
        value = _text == "true";
    }

    void Value(std::int64_t& value) override {
        if (!Parse(value)) FailToParse(_text, "a whole number");
    }

    void Value(double& value) override {
        // from_chars also reads "inf" and "nan", hence the second test.
        if (!Parse(value) || !std::isfinite(value)) FailToParse(_text, "a number");
    }

    void Value(std::string& value) override { value = _text; }

    void Enumeration(std::int64_t& value, std::span<const EnumName> names) override {
        // Without names the text has to be a number. Otherwise it must match a name exactly, and
        // the loop collects the choices for the message, as in "one of low, high".
        if (names.empty()) return Value(value);
        std::string choices;
        for (const EnumName& known : names) {
            if (known.name == _text) {
                value = known.value;
                return;
            }
            choices += fmt::format("{}{}", choices.empty() ? "one of " : ", ", known.name);
        }
        FailToParse(_text, choices);
    }

    // An element counts as a value even when it is empty. An attribute with an empty text does
    // not, and so clears an optional.
    bool HasValue(bool /*present*/) override { return _element || !_text.empty(); }

    // Member uses _element without a check, so this has to run before it.
    void BeginRecord() override {
        if (!_element) Fail("this field is written as an element, not as an attribute");
    }

    void Member(std::string_view name, const Field& field, Presence presence) override {
        // An attribute goes before a child of the same name, and of several such children the
        // first is read. The rest stay untaken, so Read fails on them.
        const auto child = std::ranges::find(_element->children, name, &XmlElement::name);
        if (const XmlAttribute* attribute = _element->FindAttribute(name)) {
            _taken.push_back(attribute);
            XmlReader inner(attribute->name, attribute->value, attribute->source, _origin);
            // For Link: an empty text is null for an optional handle and an error for a required
            // one.
            inner._required = presence == Presence::Required;
            inner.Read(field);
        } else if (child != _element->children.end()) {
            ReadChild(*child, field);
        } else if (presence == Presence::Required) {
            Fail(fmt::format("{} is missing", name));
        }
    }

    size_t BeginList(size_t /*count*/) override {
        // Children are the items if there are any; otherwise the text is split, so "1, 2, 3" gives
        // three. In the first case _items stays empty, which is how Item tells the two apart.
        if (_element && !_element->children.empty()) return _element->children.size();
        _items = SplitAtCommas(_text);
        return _items.size();
    }

    void Item(size_t index, const Field& field) override {
        if (_items.empty()) return ReadChild(_element->children[index], field);
        XmlReader(_name, _items[index], _source, _origin).Read(field);
    }

    std::vector<std::string> BeginMap() override {
        BeginRecord();
        std::vector<std::string> keys;
        for (const XmlElement& child : _element->children) {
            const std::string& key = keys.emplace_back(child.RequireAttribute("key").value);
            // Entry is given just the key, so the child is remembered here.
            if (!_entries.emplace(key, &child).second) child.source.Fail(fmt::format("the key {} is used twice", key));
        }
        return keys;
    }

    void Entry(const std::string& key, const Field& field) override {
        const XmlElement& entry = *_entries.at(key);
        _taken.push_back(&entry);
        XmlReader inner(entry, _origin);
        // BeginMap has used the key already. Without this mark, Read would refuse it as an
        // attribute that has no field.
        inner._taken.push_back(entry.FindAttribute("key"));
        inner.Read(field);
    }

    Tracked* Link(Tracked* /*target*/, const LinkType& type) override {
        if (_text.empty() && !_required) return nullptr;
        Object* object = _origin && !_text.empty() ? _origin->Find(_text) : nullptr;
        if (!object) Fail(fmt::format("there is no object at \"{}\"", _text));
        Tracked* target = type.pick(*object);
        if (!target) Fail(fmt::format("\"{}\" has no {}", _text, TypeName(type.type)));
        return target;
    }

private:
    template <class Number>
    bool Parse(Number& number) const {
        const char* const end = _text.data() + _text.size();
        const auto [rest, error] = std::from_chars(_text.data(), end, number);
        // The whole text must be used up: "12px" stops at p and fails, as do an empty text, a
        // leading space and a number too large for its type.
        return error == std::errc() && rest == end;
    }

    void ReadChild(const XmlElement& child, const Field& field) {
        _taken.push_back(&child);
        XmlReader(child, _origin).Read(field);
    }

    // Compares addresses, not names, so two children of the same name count separately.
    bool IsTaken(const void* piece) const { return std::ranges::find(_taken, piece) != _taken.end(); }

    const XmlElement* _element = nullptr;
    std::string_view _name;
    std::string_view _text;
    // A reference, like the views above it, so the element or text being read must outlive the
    // reader.
    const SourceLine& _source;
    const Object* _origin;
    bool _required = false;
    std::vector<const void*> _taken;
    std::vector<std::string_view> _items;
    std::map<std::string, const XmlElement*> _entries;
};

}  // namespace

std::string SourceLine::ToString() const {
    return fmt::format("{}:{}", file ? *file : "", line);
}

void SourceLine::Fail(std::string_view problem) const {
    throw FieldError(fmt::format("{}: {}", ToString(), problem));
}

const XmlAttribute* XmlElement::FindAttribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const XmlAttribute& XmlElement::RequireAttribute(std::string_view attributeName) const {
    const XmlAttribute* attribute = FindAttribute(attributeName);
    if (!attribute) source.Fail(fmt::format("{}: {} is missing", name, attributeName));
    return *attribute;
}

// The new attribute goes to the end. It must not be a reference to the one it replaces, which is
// erased first.
void XmlElement::SetAttribute(const XmlAttribute& attribute) {
    std::erase_if(attributes, [&](const XmlAttribute& old) { return old.name == attribute.name; });
    attributes.push_back(attribute);
}

XmlElement ParseXml(std::string_view text, std::string file) {
    return XmlParser(text, std::move(file)).Parse();
}

// Without an origin a handle can be read only from an empty text, as there is nowhere to look up a
// path.
void ReadXml(const XmlElement& element, const Field& field, const Object* origin) {
    XmlReader(element, origin).Read(field);
}

}  // namespace Engine
