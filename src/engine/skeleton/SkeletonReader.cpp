/*
 * Turns the line-based text of a figure into a `SkeletonData` in one pass from top to bottom. A
 * `Statement` cuts each line into words and options, and the keyword picks the `Reader` method
 * that takes out what it needs; whatever is left on the line is an error. Names are looked up as
 * soon as they are met, so a bone, slot, bend or pose must stand above the lines that refer to it.
 * Between lines the reader remembers which skin `image` fills and which animation the key
 * statements extend.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include <fmt/core.h>

#include "core/records/EnumNames.h"
#include "core/text/Strings.h"
#include "engine/assets/Assets.h"

namespace hollyfen {
namespace {

// Counts nesting, not files: eight includes inside each other still work and the ninth throws, so
// a figure that includes itself ends with an error instead of endless recursion.
constexpr int DeepestInclude = 8;

std::string FileOf(std::string_view name) {
    return fmt::format("figures/{}.skel", name);
}

// Infinity and NaN are refused at the source. A NaN would slip through later checks such as `time
// < keys.back().time`, since it compares false with everything.
float Number(std::string_view text) {
    const float number = ParseFloat(text);
    if (!std::isfinite(number)) {
        throw ParseError(fmt::format("\"{}\" is not a usable number", text));
    }
    return number;
}

Color Opacity(std::string_view text) {
    return Color::White().WithAlpha(Number(text));
}

std::string Text(std::string_view text) {
    return std::string(text);
}

// Takes anything that tests false when absent: an optional, a pointer or a plain bool. It returns
// the value itself, so a caller can write `*Known(...)`; what that refers to lasts until the end
// of the full expression.
template <class T>
auto Known(T found, std::string_view kind, std::string_view name) {
    if (!found) {
        throw ParseError(fmt::format("there is no {} \"{}\"", kind, name));
    }
    return found;
}

void RequireNew(bool exists, std::string_view kind, std::string_view name) {
    if (exists) {
        throw ParseError(fmt::format("there already is a {} \"{}\"", kind, name));
    }
}

/// One line: plain words, which are taken in order, and options written name=value.
class Statement {
public:
    // `slot hat bone=head # note` gives the words "slot" and "hat" and the option bone=head. A
    // repeated option keeps its last value.
    explicit Statement(std::string_view line) {
        // The blanks that a stream's words are split at, without a stream's cost for each line.
        constexpr std::string_view Blanks = " \t\n\v\f\r";
        for (std::size_t start = line.find_first_not_of(Blanks); start != std::string_view::npos;
             start = line.find_first_not_of(Blanks, start)) {
            // For the last word the search finds no blank and the length becomes huge, which
            // `substr` cuts to what the line still has.
            const std::string_view word = line.substr(start, line.find_first_of(Blanks, start) - start);
            start += word.size();
            // Just a "#" standing alone starts a remark, so a word such as "#abc" stays a word.
            if (word == "#") {
                break;
            }
            // The first "=" divides, so the value may contain more of them: "a=b=c" is the option
            // "a" with the value "b=c".
            if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
                _options.insert_or_assign(std::string(word.substr(0, equals)), std::string(word.substr(equals + 1)));
            } else {
                _words.emplace_back(word);
            }
        }
    }

    bool HasWords() const { return !_words.empty(); }

    std::string Word(std::string_view meaning) {
        if (_words.empty()) {
            throw ParseError(fmt::format("{} is missing", meaning));
        }
        std::string word = std::move(_words.front());
        _words.pop_front();
        return word;
    }

    // Takes the option out of the line. Whatever nobody asked for therefore stays behind, and
    // `RequireAllRead` reports a misspelt name.
    std::optional<std::string> Option(const std::string& name) {
        auto option = _options.extract(name);
        return option ? std::optional(std::move(option.mapped())) : std::nullopt;
    }

    template <class T, class Parse>
    T Option(const std::string& name, Parse parse, T fallback) {
        const auto text = Option(name);
        return text ? parse(*text) : fallback;
    }

    /// The rest of the line as "time:value" or "time:value:Ease". A bare value is a key at time 0.
    template <class Parse>
    auto Keys(Parse parse) {
        Keyframes<decltype(parse(""))> keys;
        const Ease ease = Option("ease", EaseNamed, Ease::InOutSine);
        do {
            // The loop body runs before the test, so a line without a single key fails with "a key
            // is missing".
            const std::string word = Word("a key");
            const std::vector<std::string> parts = Split(Contains(word, ':') ? word : "0:" + word, ':');
            const float time = Number(parts[0]);
            // Equal times pass and a step back does not: keys at 0, 1 and 1 are accepted, while 0,
            // 1 and 0.5 throw. Callers get keys in ascending order.
            if (parts.size() > 3 || (!keys.empty() && time < keys.back().time)) {
                throw ParseError(fmt::format("the key \"{}\" is malformed or out of order", word));
            }
            keys.push_back({time, parse(parts[1]), parts.size() == 3 ? EaseNamed(parts[2]) : ease});
        } while (HasWords());
        return keys;
    }

    void RequireAllRead() const {
        if (HasWords() || !_options.empty()) {
            throw ParseError(fmt::format("\"{}\" is not expected", HasWords() ? _words[0] : _options.begin()->first));
        }
    }

private:
    static Ease EaseNamed(std::string_view name) { return *Known(ParseEnum<Ease>(name), "ease", name); }

    std::deque<std::string> _words;
    std::map<std::string, std::string> _options;
};

class Reader {
public:
    // Calls itself through `Include` on the same `Reader`, so an included file adds to the same
    // figure. An error inside it passes through here once for each file, and the message names the
    // outer place before the inner one.
    void Read(std::string_view text, std::string_view file) {
        for (int number = 1; const std::string& line : Split(text, '\n')) {
            try {
                Statement statement(line);
                if (statement.HasWords()) {
                    Run(statement);
                }
                // A line with options but no words reaches this without having run, and fails on
                // its first option.
                statement.RequireAllRead();
            } catch (const Error& error) {
                throw ParseError(fmt::format("{}:{}: {}", file, number, error.what()));
            }
            ++number;
        }
        // Also happens at the end of an included file. After an `include`, images go to the first
        // skin again and key lines need a newly opened animation.
        _skin = 0;
        _animation.reset();
    }

    SkeletonData TakeData() { return std::move(_data); }

private:
    void Run(Statement& line) {
        static const std::map<std::string, void (Reader::*)(Statement&)> statements{
            {"include", &Reader::Include}, {"frame", &Reader::Frame},    {"mix", &Reader::Mix},
            {"bone", &Reader::AddBone},    {"bend", &Reader::AddBend},   {"slot", &Reader::AddSlot},
            {"skin", &Reader::OpenSkin},   {"image", &Reader::AddImage}, {"animation", &Reader::OpenAnimation},
            {"pose", &Reader::OpenPose},   {"always", &Reader::Always}};
        const std::string keyword = line.Word("a keyword");
        if (const auto statement = statements.find(keyword); statement != statements.end()) {
            (this->*statement->second)(line);
        } else {
            // A keyword outside the table can only belong to an open animation. With none open,
            // even a valid one such as "move" is reported as an unknown statement.
            AddKeys(*Known(_animation, "statement", keyword), keyword, line);
        }
    }

    void Include(Statement& line) {
        const std::string file = FileOf(line.Word("the figure's name"));
        if (++_depth > DeepestInclude) {
            throw ParseError("the includes go round in a circle");
        }
        Read(*Known(Assets::Current().ReadText(file), "file", file), file);
        --_depth;
    }

    void Frame(Statement& line) {
        _data.frame = Rect::Around(line.Option("at", Vec2::Parse, Vec2{}), Vec2::Parse(line.Word("the size")));
    }

    void Mix(Statement& line) { _data.mixTime = Number(line.Word("the time")); }

    // The parent has to be listed already, so its index is lower than that of the new bone.
    // Without `at` the bone turns about its parent's pivot.
    void AddBone(Statement& line) {
        const std::string name = line.Word("the bone's name");
        RequireNew(_data.FindBone(name).has_value(), "bone", name);
        const std::size_t parent = Bone(line.Option("parent").value_or("root"));
        const Vec2 pivot = line.Option("at", Vec2::Parse, _data.bones[parent].pivot);
        _data.bones.push_back({name,
                               parent,
                               pivot,
                               {line.Option("move", Vec2::Parse, Vec2{}), line.Option("rotate", Number, 0.0F),
                                line.Option("scale", Vec2::Parse, Vec2::All(1.0F))}});
    }

    // The time of each key serves as the position of a stop and its value as the bone: `0:upper
    // 1:lower` makes two stops. Naming the same bend again replaces its stops.
    void AddBend(Statement& line) {
        std::vector<SkeletonData::Stop>& stops = _bends[line.Word("the bend's name")];
        stops.clear();
        for (const auto& key : line.Keys(Text)) {
            stops.push_back({key.time, Bone(key.value)});
        }
    }

    void AddSlot(Statement& line) {
        SkeletonData::Slot slot;
        slot.name = line.Word("the slot's name");
        RequireNew(_data.FindSlot(slot.name).has_value(), "slot", slot.name);
        // Without the option, a bone with the slot's own name is taken, and "root" when there is
        // none.
        slot.bone = Bone(line.Option("bone").value_or(_data.FindBone(slot.name) ? slot.name : "root"));
        slot.setup = {line.Option("show").value_or(slot.name), line.Option("color", Color::Parse, Color::White())};
        // Multiplies with the alpha of `color`: 0.5 in the colour and alpha=0.5 give 0.25.
        slot.setup.color.a *= line.Option("alpha", Number, 1.0F);
        if (const auto blend = line.Option("blend")) {
            slot.additive = Known(*blend == "add", "blend", *blend);
        }
        if (const auto tint = line.Option("tint")) {
            slot.masked = Known(*tint == "mask", "tint", *tint);
        }
        if (const auto bend = line.Option("bend")) {
            // Has to come before the lookup by `[]`, which would quietly create an empty bend for
            // an unknown name.
            Known(_bends.contains(*bend), "bend", *bend);
            slot.bend = _bends[*bend];
        }
        const std::size_t index = _data.slots.size();
        const auto behind = line.Option("behind");
        // The order holds slot indices, and a new slot goes last unless `behind` names another.
        // With the order 0, 1, slot 2 behind slot 1 gives 0, 2, 1.
        _data.drawOrder.insert(behind ? std::ranges::find(_data.drawOrder, Slot(*behind)) : _data.drawOrder.end(),
                               index);
        // Must precede `ReadAttachment`, which looks up the bone of the slot through this list.
        _data.slots.push_back(slot);
        if (line.HasWords()) {
            _data.skins.front().SetAttachment(index, slot.setup.attachment, ReadAttachment(line, index));
        }
    }

    void OpenSkin(Statement& line) {
        const std::string name = line.Word("the skin's name");
        // When no skin has the name, the search ends at the list's size, which is just the index
        // the appended skin gets. A known name reopens that skin, and later images add to it.
        _skin = static_cast<std::size_t>(std::ranges::find(_data.skins, name, &Skin::Name) - _data.skins.begin());
        if (_skin == _data.skins.size()) {
            _data.skins.emplace_back(name);
        }
    }

    void AddImage(Statement& line) {
        const std::size_t slot = Slot(line.Word("the slot"));
        // The default is the name that the slot shows at set-up, so an image without `name` stands
        // in for that attachment while its skin is worn.
        const std::string name = line.Option("name").value_or(_data.slots[slot].setup.attachment);
        _data.skins[_skin].SetAttachment(slot, name, ReadAttachment(line, slot));
    }

    Attachment ReadAttachment(Statement& line, std::size_t slot) const {
        const std::string name = line.Word("the sprite");
        // The name "-" makes an attachment without a sprite, for a skin that hides something.
        const Sprite sprite = name == "-" ? Sprite() : Sprite::Parse(name);
        const Vec2 size = line.Option("size", Vec2::Parse, sprite.Size());
        const Vec2 scale = line.Option("scale", Vec2::Parse, Vec2::All(1.0F));
        const Vec2 centre = line.Option("at", Vec2::Parse, _data.bones[_data.slots[slot].bone].pivot);
        return {sprite, Rect::Around(centre, size * scale)};
    }

    void OpenAnimation(Statement& line) { Open(_data.animations, line); }
    void OpenPose(Statement& line) { Open(_data.poses, line); }

    void Open(std::vector<std::shared_ptr<Animation>>& list, Statement& line) {
        _animation = std::make_shared<Animation>();
        _animation->name = line.Word("the name");
        RequireNew(_data.FindAnimation(_animation->name) != nullptr, "pose or animation", _animation->name);
        _animation->duration = line.HasWords() ? Number(line.Word("the duration")) : 0.0F;
        if (_animation->duration < 0.0F) {
            throw ParseError("the duration is negative");
        }
        // The list and `_animation` share one object, so keys read from later lines still reach
        // the listed animation. The name check comes first, as the new entry would otherwise find
        // itself.
        list.push_back(_animation);
    }

    void Always(Statement& line) { _data.always.push_back(Named(line.Word("the pose"))); }

    void AddKeys(Animation& animation, const std::string& keyword, Statement& line) const {
        const auto bone = [&] { return Bone(line.Word("the bone")); };
        const auto slot = [&] { return Slot(line.Word("the slot")); };
        // Braces evaluate from left to right, so the bone's name leaves the line before `Keys`
        // takes the rest. Arguments in parentheses would have no such fixed order.
        if (keyword == "move" || keyword == "scale") {
            (keyword == "move" ? animation.moves : animation.scales).push_back({bone(), line.Keys(Vec2::Parse)});
        } else if (keyword == "rotate") {
            animation.rotations.push_back({bone(), line.Keys(Number)});
        } else if (keyword == "color" || keyword == "alpha") {
            // An alpha key becomes white with that opacity, so both statements share one kind of
            // track.
            animation.colors.push_back({slot(), line.Keys(keyword == "color" ? Color::Parse : Opacity)});
        } else if (keyword == "show") {
            animation.attachments.push_back({slot(), line.Keys(Text)});
        } else if (keyword == "event") {
            std::ranges::copy(line.Keys(Text), std::back_inserter(animation.events));
        } else if (keyword == "use") {
            AddLayer(animation, line);
        } else {
            throw ParseError(fmt::format("there is no statement \"{}\"", keyword));
        }
    }

    void AddLayer(Animation& animation, Statement& line) const {
        const std::shared_ptr<const Animation> inner = Named(line.Word("the pose"));
        // Names lead just to animations opened earlier, and none can be opened twice, so using
        // itself is the one way to form a circle.
        if (inner.get() == &animation) {
            throw ParseError("an animation cannot use itself");
        }
        // Without keys the layer has a single key of 1 at time 0.
        animation.layers.push_back({inner, line.HasWords() ? line.Keys(Number) : Keyframes<float>{{0.0F, 1.0F}}});
    }

    std::size_t Bone(std::string_view name) const { return *Known(_data.FindBone(name), "bone", name); }
    std::size_t Slot(std::string_view name) const { return *Known(_data.FindSlot(name), "slot", name); }

    std::shared_ptr<const Animation> Named(std::string_view name) const {
        return Known(_data.FindAnimation(name), "pose or animation", name);
    }

    SkeletonData _data;
    std::map<std::string, std::vector<SkeletonData::Stop>> _bends;
    // An index and not a reference, because the list of skins may move when it grows.
    std::size_t _skin = 0;
    std::shared_ptr<Animation> _animation;
    int _depth = 0;
};

}  // namespace

// `file` serves for error messages alone; the text is already at hand.
SkeletonData ReadSkeleton(std::string_view text, std::string_view file) {
    Reader reader;
    reader.Read(text, file);
    return reader.TakeData();
}

std::optional<SkeletonData> ReadSkeletonFile(std::string_view name) {
    const std::string file = FileOf(name);
    const std::optional<std::string> text = Assets::Current().ReadText(file);
    // A missing figure gives nothing, but a missing file that it includes throws.
    return text ? std::optional(ReadSkeleton(*text, file)) : std::nullopt;
}

}  // namespace hollyfen
