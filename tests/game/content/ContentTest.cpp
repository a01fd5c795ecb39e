// Loads everything that the game ships, and follows the names in it.

#include <regex>
#include <set>

#include "core/io/Files.h"
#include "core/text/Strings.h"
#include "engine/assets/JsonAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/NodeBuilder.h"
#include "engine/ui/Button.h"
#include "game/competition/raid/ui/RaidItem.h"
#include "game/framework/assets/DefaultResources.h"
#include "game/framework/windows/UIWindow.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

// Collects what the pattern's first capture group caught in each match, so every pattern passed
// here needs a group. The set drops repeats and sorts the rest, which lets callers compare two
// texts without regard to order; no match gives an empty set.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// "Shop/Title" gives "Shop". A name without a slash comes back whole, because substr takes npos as
// "to the end", and one that begins with a slash gives an empty string.
std::string FirstSegment(const std::string& name) {
    return name.substr(0, name.find('/'));
}

class ContentTest : public ViewTest {
public:
    // The English table is a member with its own initializer, so it is already filled when this
    // body runs. The first segments of its keys become the groups by which CheckIfKey tells a key
    // from ordinary text.
    ContentTest() {
        for (const auto& [key, text] : english) {
            _keyGroups.insert(FirstSegment(key));
        }
    }

    /// Runs a check on every file of a kind, and reports what it raises without stopping.
    void ForEach(const std::string& folder, const std::string& extension,
                 const std::function<void(const std::string&)>& check) const {
        // An empty list is a failure in itself; otherwise a renamed folder would let a check pass
        // without looking at anything.
        const auto names = assets.ListTree(folder, extension);
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) {
            // Each file has its own try, so one that throws is reported under its name and the
            // files after it are still checked.
            try {
                check(name);
            } catch (const std::exception& error) {
                ADD_FAILURE() << folder << '/' << name << extension << ": " << error.what();
            }
        }
    }

    /// A text that begins like a translation key, such as "Shop/", must be one, or the stem of some.
    void CheckIfKey(const std::string& text, const std::string& place) const {
        // Prefab paths have the same shape as keys and can share a first segment with them, so a
        // text that names a prefab is let through.
        if (Contains(text, '/') && _keyGroups.contains(FirstSegment(text)) && !Prefab::Find(text)) {
            // A key completed at run time is known only up to its first brace: "Shop/Item{0}" is
            // looked up as "Shop/Item". In the sorted table lower_bound lands on the first key not
            // below the stem, and if any key begins with the stem, that one does. Without a brace
            // the whole text is the stem.
            const std::string stem = text.substr(0, text.find('{'));
            const auto next = english.lower_bound(stem);
            EXPECT_TRUE(next != english.end() && next->first.starts_with(stem))
                << place << ": there is no text for '" << text << "'";
        }
    }

    void CheckIfAsset(const std::string& text, const std::string& place) const {
        const std::string folder = FirstSegment(text);
        // A name with a placeholder is not complete until it is filled in, so it cannot be looked
        // up here.
        const bool isPath = Contains(text, '/') && !Contains(text, '{') && !folder.empty();
        // A slash alone does not make a text an asset's name: its first segment must also be
        // "cast" or a folder under art or sounds. The emoji prefix is enough without a slash.
        if (text.starts_with("emoji:") || (isPath && (folder == "cast" || assets.FolderExists("art/" + folder) ||
                                                      assets.FolderExists("sounds/" + folder)))) {
            EXPECT_TRUE(Sprite::Find(text) || AudioClip::Find(text) || SkeletonAsset::Find(text))
                << place << ": there is no picture, sound or figure '" << text << "'";
        }
    }

    // Walks the document down to its strings. Member names are not checked, only their values, and
    // numbers, flags and nulls are passed over.
    void CheckNames(const Json& json, const std::string& file) const {
        if (json.IsString()) {
            CheckIfKey(json.AsString(), file);
            CheckIfAsset(json.AsString(), file);
        } else if (json.IsArray()) {
            for (const Json& item : json.Items()) {
                CheckNames(item, file);
            }
        } else if (json.IsObject()) {
            for (const auto& [name, value] : json.Members()) {
                CheckNames(value, file);
            }
        }
    }

    void CheckKeys(const TemplateElement& element) const {
        for (const TemplateAttribute& attribute : element.attributes) {
            // A Node's key must be in the table exactly; a stem is not enough here, unlike in the
            // other attributes, which go through CheckIfKey item by item.
            if (attribute.name == "key" && element.tag == "Node" && !attribute.value.empty()) {
                EXPECT_TRUE(english.contains(attribute.value))
                    << attribute.place << ": there is no text for '" << attribute.value << "'";
                // The exact check has already spoken for this value, so the looser one would only
                // report it twice.
                continue;
            }
            for (const std::string& item : SplitTemplateList(attribute.value)) {
                CheckIfKey(item, attribute.place);
            }
        }
        for (const auto& child : element.children) {
            CheckKeys(*child);
        }
    }

    /// The templates that others use. They may need parameters, so they are checked where they are used.
    std::set<std::string> UsedTemplates() const {
        // [^>]* keeps the match inside one tag, even over several lines, and \s stops an attribute
        // whose name merely ends in "template" from matching. The raw string needs its own
        // delimiter because the pattern itself contains a parenthesis followed by a quote.
        const std::regex use(R"re(<Use[^>]*\stemplate="([^"]+)")re");
        std::set<std::string> used;
        ForEach("templates", ".xml", [&](const std::string& name) {
            used.merge(Matches(assets.ReadText("templates/" + name + ".xml").value(), use));
        });
        return used;
    }

    const Assets& assets = Assets::Current();
    const Translation::Table english = Translation::ReadTable("en");

private:
    std::set<std::string> _keyGroups;
};

TEST_F(ContentTest, EveryTemplateBuildsAndNamesOnlyWhatExists) {
    const std::set<std::string> used = UsedTemplates();
    ForEach("templates", ".xml", [&](const std::string& name) {
        const bool isWindow = name.starts_with(WindowsManager::WindowsPath);
        // A window is built by itself even if another template uses it, since the name in `used`
        // exempts only templates that are not windows.
        if (name.starts_with("Kit/") || (used.contains(name) && !isWindow)) {
            return;
        }
        // Building sets every field, which finds the sprites, sounds, figures, templates and references.
        const TemplateElement& element = engine.Templates().Load(name);
        const auto node = BuildNode({&element});
        CheckKeys(element);
        EXPECT_TRUE(!isWindow || node->GetComponent<UIWindow>()) << name << " has no window on its top node";
        for (SkeletonGraphic* figure : node->GetComponentsInChildren<SkeletonGraphic>(true)) {
            // The animation's name is taken from the element that the node was built from and
            // played on the loaded skeleton, so that anything SetAnimation throws for it is
            // reported against this template.
            const TemplateAttribute* animation = figure->GetNode().Origin()->element->Find("animation");
            if (animation != nullptr && figure->GetSkeleton()) {
                figure->SetAnimation(0, animation->value, false);
            }
        }
    });
}

/// 88 units is the least that a fingertip hits at 1080 lines, whatever the screen's shape.
TEST_F(ContentTest, EveryControlOfAFixedSizeIsLargeEnoughToTap) {
    constexpr float Least = 88.0F;
    const std::set<std::string> used = UsedTemplates();
    ForEach("templates", ".xml", [&](const std::string& name) {
        if (name.starts_with("Kit/") || (used.contains(name) && !name.starts_with(WindowsManager::WindowsPath))) {
            return;
        }
        const auto node = BuildNode({&engine.Templates().Load(name)});
        for (const Button* button : node->GetComponentsInChildren<Button>(true)) {
            const Node& control = button->GetNode();
            // Equal anchors hold the control to a point, so its size is its own. If they differ on
            // even one axis, the size depends on the parent and the control is passed over.
            if (control.AnchorMin() != control.AnchorMax()) {
                continue;  // It stretches over something larger.
            }
            const Rect rect = control.WorldRect();
            // The shorter side decides: a button of 200 by 80 fails, although its area is ample.
            EXPECT_GE(std::min(rect.Width(), rect.Height()), Least)
                << control.Origin()->element->place << ": " << control.Name() << " is " << rect.Width() << " by "
                << rect.Height();
        }
    });
}

TEST_F(ContentTest, EveryDocumentIsJsonAndNamesOnlyWhatExists) {
    for (const std::string folder : {"configs", "dialogs", "store"}) {
        for (const std::string& name : assets.ListTree(folder, ".json")) {
            const std::string file = fmt::format("{}/{}.json", folder, name);
            // A document that cannot be read or parsed is reported with its path, and the loop
            // goes on to the next.
            EXPECT_NO_THROW(CheckNames(Json::Parse(assets.ReadText(file).value()), file)) << file;
        }
    }
    EXPECT_NO_THROW(DefaultResources::Instance());
}

TEST_F(ContentTest, EveryPictureSoundAndFigureCanBeRead) {
    // The parsed pictures and figures are thrown away, as it is enough that nothing is thrown. A
    // sound must also come out longer than zero.
    ForEach("art", ".svg", [](const std::string& name) { Sprite::Parse(name); });
    ForEach("figures", ".skel", [](const std::string& name) { SkeletonAsset::Parse(name); });
    ForEach("sounds", ".ogg", [](const std::string& name) { EXPECT_GT(AudioClip(name).Length(), 0s) << name; });
}

/// A pick's coins have flown to the raid's counter 1.75 s after the tap; the spade that finds them is done before.
TEST_F(ContentTest, EveryRaidScenesSpadeDigsForLessThanTheFlightOfWhatItFinds) {
    constexpr Seconds Flight = 1.75s;
    // ForEach only notices a folder with no files at all, so the scenes are counted to show that
    // the prefix below still finds them.
    int scenes = 0;
    ForEach("templates/Prefabs/Locations", ".xml", [&](const std::string& name) {
        if (!name.starts_with("RaidLocation_")) {
            return;
        }
        ++scenes;
        const auto scene = BuildNode({&engine.Templates().Load("Prefabs/Locations/" + name)});
        const auto spots = scene->GetComponentsInChildren<RaidItem>(true);
        EXPECT_EQ(spots.size(), 5U) << name;
        for (const RaidItem* spot : spots) {
            const SkeletonGraphic& arm = spot->GetNode().Find("arm")->Require<SkeletonGraphic>();
            const auto dig = arm.GetSkeleton()->FindAnimation("animation");
            // Inside the lambda this leaves only the current scene; the others are still checked.
            ASSERT_TRUE(dig) << name << ": " << arm.GetSkeleton()->name << " has no \"animation\"";
            EXPECT_LT(Seconds(dig->duration), Flight) << name << ": " << arm.GetSkeleton()->name;
        }
    });
    EXPECT_GE(scenes, 9);
}

TEST_F(ContentTest, EveryKeyThatTheCodeNamesHasAText) {
    // Takes quoted literals that begin with a capital and hold only word characters, slashes and
    // braces, such as "Shop/Item{0}". Include paths like "engine/ui/Button.h" fall out by their
    // small first letter and their dot.
    const std::regex literal(R"re("([A-Z]\w*/[\w/{}]*)")re");
    // The path is relative, so the test has to run from the directory that holds src; elsewhere
    // the iterator throws.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.is_regular_file()) {
            for (const std::string& text : Matches(Files::Read(entry.path()), literal)) {
                CheckIfKey(text, entry.path());
            }
        }
    }
}

TEST_F(ContentTest, EveryTextIsDefinedOnceAndHasSpanishWithTheSamePlaceholders) {
    const Translation::Table spanish = Translation::ReadTable("es");
    // Only the number after the brace is captured, and the sets ignore order and repeats: "{0} of
    // {1}" agrees with "{1} de {0}", but not with "{0}".
    const std::regex placeholder(R"(\{(\d+))");
    ForEach("text/en", ".json", [&](const std::string& name) {
        for (const auto& [key, text] : ReadJsonAsset<std::map<std::string, std::string>>("text/en/" + name + ".json")) {
            // The table keeps one text for each key, so if two files give a key different texts,
            // at least one of them disagrees with it here.
            EXPECT_EQ(text, english.at(key)) << key << " is in " << name << " and in another file";
            if (const auto translated = spanish.find(key); translated != spanish.end()) {
                EXPECT_EQ(Matches(translated->second, placeholder), Matches(text, placeholder)) << key;
            } else {
                ADD_FAILURE() << name << ": " << key << " has no Spanish";
            }
        }
    });
    // The loop above starts from the English keys and cannot see a Spanish one that has no
    // English, so this goes the other way.
    for (const auto& [key, text] : spanish) {
        EXPECT_TRUE(english.contains(key)) << key << " has Spanish but no English";
    }
}

}  // namespace
}  // namespace hollyfen
