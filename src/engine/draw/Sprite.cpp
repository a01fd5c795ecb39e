/*
 * Resolves names to sprites and keeps what is known about them in one library for the whole
 * process. `Find` looks among the sprites already found for the current asset folder, and on a
 * miss `Load` tries emoji, then files, then providers. A picture file or a picture made by code
 * becomes an `SvgSource`, which knows its size at once and gets its text only when a job draws it.
 * `FromSvg` locks its own part of the library; the other maps have no lock, so `Find`, `Provide`
 * and `Adopt` belong on one thread.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "core/Errors.h"
#include "engine/assets/Assets.h"
#include "engine/draw/SpriteSource.h"
#include "engine/draw/Svg.h"
#include "engine/text/Font.h"

namespace hollyfen {
namespace {

constexpr std::string_view EmojiPrefix = "emoji:";

class SvgSource final : public SpriteSource {
public:
    SvgSource(std::string_view name, Svg::Header header, std::function<std::string()> makeSvg)
        : SpriteSource(std::string(name), header.size, header.borders),
          _finestScale(header.finestScale),
          _makeSvg(std::move(makeSvg)) {}

    RasterJob Job(float scale) const override { return PartJob(scale, Svg::WholePicture); }
    RasterJob PartJob(float scale, const Rect& part) const override {
        // The text is read or dyed by the worker that draws it, not in the frame that asks for the picture.
        return [makeSvg = _makeSvg, name = Name(), size = Size(), scale, part] {
            // The job holds copies of all that it needs and does not point back at this source.
            return Svg::Rasterise(makeSvg(), name, size, scale, part);
        };
    }
    RowsJob Rows(float scale) const override {
        const Svg::Pixels pixels = Svg::PixelsOf(Size(), scale);
        // Read or dyed by the worker that draws the first band, and kept for the others, which come one after another.
        return {pixels.width, pixels.height,
                [makeSvg = _makeSvg, text = std::make_shared<std::string>(), name = Name(), size = Size(), scale](
                    int first, int end) {
                    // The text sits behind a shared pointer, so copies of this function share it
                    // too. There is no lock, which is why two bands must not be drawn at once.
                    if (text->empty()) {
                        *text = makeSvg();
                    }
                    return Svg::RasteriseRows(*text, name, size, scale, first, end);
                }};
    }

    // The header can lower the limit of the base class but not raise it: where the base allows 4,
    // a header with 2 gives 2, and one with 9 gives 4.
    float FinestScale() const override {
        const float largest = SpriteSource::FinestScale();
        return std::min(_finestScale.value_or(largest), largest);
    }

private:
    std::optional<float> _finestScale;
    std::function<std::string()> _makeSvg;
};

}  // namespace

struct SpriteFiles {
    /// The root of the assets that they were read from.
    std::string root;
    // By sprite name, without folder and extension. The transparent comparison lets a
    // `string_view` be looked up without making a string.
    std::map<std::string, Svg::Header, std::less<>> headers;
};

namespace {

using SpritesByName = std::map<std::string, Sprite, std::less<>>;

constexpr std::string_view ArtFolder = "art";
constexpr std::string_view SvgExtension = ".svg";

struct Library {
    /// By asset folder, since a process (a test program) may use several.
    std::map<std::string, SpritesByName> found;
    /// The same, read ahead and not yet found.
    std::map<std::string, std::shared_ptr<const SpriteFiles>> read;
    // What `FromSvg` made, by key. `Find` does not look here, so a key is not in itself a name
    // that it knows.
    SpritesByName made;
    // By prefix, and asked in the order of the map, so of two prefixes that fit a name the shorter
    // is asked first. The first to give a sprite wins.
    std::map<std::string, Sprite::Provider> providers;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

std::string FileOf(std::string_view name) {
    return fmt::format("{}/{}{}", ArtFolder, name, SvgExtension);
}

/// The picture's text, read again whenever it is drawn, so that its pixels are not kept twice.
std::function<std::string()> Reader(const Assets& assets, std::string file) {
    // Captures a copy of `assets`, so a sprite goes on reading through the ones it was found in
    // after `Assets::Current` has changed.
    return [assets, file = std::move(file)] { return assets.ReadText(file).value_or(""); };
}

Sprite LoadFile(std::string_view name) {
    const std::string file = FileOf(name);
    const Assets& assets = Assets::Current();
    const auto read = Reader(assets, file);
    // A header read ahead for this root spares every access to the file here. A name that is not
    // among them, such as that of a broken file, takes the usual way below, where the error is
    // thrown.
    if (const auto ahead = TheLibrary().read.find(assets.Root().native()); ahead != TheLibrary().read.end()) {
        if (const auto header = ahead->second->headers.find(name); header != ahead->second->headers.end()) {
            return SpriteSource::Keep(std::make_unique<SvgSource>(name, header->second, read));
        }
    }
    if (!assets.Exists(file)) {
        return {};
    }
    return SpriteSource::Keep(std::make_unique<SvgSource>(name, Svg::ReadHeader(read(), file), read));
}

Sprite Load(std::string_view name) {
    if (name.starts_with(EmojiPrefix)) {
        return Font::Emoji(name.substr(EmojiPrefix.size()));
    }
    // A file comes before the providers, so a picture in art/ replaces one made by code under the
    // same name.
    if (const Sprite sprite = LoadFile(name)) {
        return sprite;
    }
    for (const auto& [prefix, provider] : TheLibrary().providers) {
        if (const Sprite sprite = name.starts_with(prefix) ? provider(name) : Sprite()) {
            return sprite;
        }
    }
    return {};
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    // The reference holds even if a provider calls `Find` in turn and adds sprites, since a map
    // does not move its entries.
    SpritesByName& found = TheLibrary().found[Assets::Current().Root().native()];
    if (const auto known = found.find(name); known != found.end()) {
        return known->second;
    }
    const Sprite sprite = Load(name);
    // A miss is not remembered, so a name can still be found once its provider is there. Each
    // further request for a missing name repeats the whole search.
    if (sprite) {
        found.emplace(name, sprite);
    }
    return sprite;
}

Sprite Sprite::Parse(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite && !name.empty()) {
        throw ParseError(fmt::format("there is no sprite \"{}\"", name));
    }
    return sprite;
}

Sprite Sprite::FromSvg(std::string_view key, Vec2 size, std::function<std::string()> makeSvg) {
    // Figures made ahead on a worker dress themselves in such pictures too.
    static std::mutex making;
    const std::scoped_lock lock(making);
    // An unknown key gets an empty entry, which is filled below. For a known one, `size` and
    // `makeSvg` are ignored.
    Sprite& sprite = TheLibrary().made[std::string(key)];
    if (!sprite) {
        sprite = SpriteSource::Keep(std::make_unique<SvgSource>(key, Svg::Header{size, {}}, std::move(makeSvg)));
    }
    return sprite;
}

void Sprite::Provide(std::string prefix, Provider provider) {
    TheLibrary().providers.insert_or_assign(std::move(prefix), std::move(provider));
}

std::shared_ptr<const SpriteFiles> Sprite::ReadFiles(const Assets& assets) {
    auto read = std::make_shared<SpriteFiles>();
    read->root = assets.Root().native();
    for (std::string& name : assets.ListTree(ArtFolder, SvgExtension)) {
        // Built first, because `name` is moved into the map below.
        const std::string file = FileOf(name);
        // Caught file by file, so that one broken picture does not cost the headers of the others.
        try {
            read->headers.emplace(std::move(name), Svg::ReadHeader(assets.ReadText(file).value_or(""), file));
        } catch (const std::exception&) {
            // Where the picture is found, it fails again and says so there.
        }
    }
    return read;
}

void Sprite::Adopt(std::shared_ptr<const SpriteFiles> files) {
    // Copied before the call, since `files` is moved in the same argument list and could be empty
    // by the time its root was read.
    std::string root = files->root;
    TheLibrary().read.insert_or_assign(std::move(root), std::move(files));
}

const std::string& Sprite::Name() const {
    // The name is returned by reference, so the empty sprite needs a string that outlives the
    // call.
    static const std::string none;
    return _source != nullptr ? _source->Name() : none;
}

Vec2 Sprite::Size() const {
    return _source != nullptr ? _source->Size() : Vec2{};
}

SliceBorders Sprite::Borders() const {
    return _source != nullptr ? _source->Borders() : SliceBorders{};
}

Sprite Sprite::Grey() const {
    return _source != nullptr ? _source->Grey() : Sprite();
}

Sprite Sprite::Blurred(int detail) const {
    return _source != nullptr ? _source->Blurred(detail) : Sprite();
}

}  // namespace hollyfen
