/*
 * Checks the cast's skeletons and pictures against CastBook and the dressing config, both when
 * made on demand and when made ahead on a worker. The CastTest cases parse assets by name and look
 * at their skins, animations and pictures. The CastAheadTest cases hand names to a maker, step
 * frames until IsMaking() turns false, and compare the outcome with the same figure built
 * directly. CastPictures::FiguresPutTogether() is a running count, so tests compare it with a
 * value read earlier.
 */
#include <array>
#include <chrono>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/Json.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/draw/SpriteSource.h"
#include "engine/skeleton/Skeleton.h"
#include "game/cast/CastBook.h"
#include "game/cast/CastPictures.h"
#include "game/cast/CastSkeletons.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

using CastTest = AssetsTest;

// The slot has to exist: value() throws for an unknown name, so a misspelt slot fails the test
// instead of passing for a bare one.
bool Shows(const Skeleton& skeleton, std::string_view slot) {
    return skeleton.Shown(skeleton.Data().FindSlot(slot).value()) != nullptr;
}

TEST_F(CastTest, EveryFigureIsFullyDressedInEverySkinAndEveryPairOfThem) {
    for (const CastBook::Figure& figure : CastBook::Current().figures) {
        Skeleton skeleton(SkeletonAsset::Parse("cast/location/" + figure.id));
        // The pairs are ordered and include a skin with itself, so 3 skins give 9 outfits, and
        // both orders of two skins are tried.
        for (const Skin& under : skeleton.Data().skins) {
            for (const Skin& over : skeleton.Data().skins) {
                skeleton.SetSkin(skeleton.Data().CombineSkins(std::array{under.Name(), over.Name()}));
                // One leg is enough to count as trousers or leggings.
                const bool trousers = Shows(skeleton, "trouserL") || Shows(skeleton, "leggingL");
                const Attachment* skirt = skeleton.Shown(*skeleton.Data().FindSlot("skirt"));
                // A skirt taller than 300 must come without trousers, and one of 300 or less must
                // come with them: 320 with trousers fails, and so does 250 without. The null check
                // stands before the height, because && stops there when no skirt is shown.
                ASSERT_TRUE(Shows(skeleton, "top") && Shows(skeleton, "shoeL") && Shows(skeleton, "shoeR") &&
                            skirt != nullptr && trousers != (skirt->rect.Height() > 300.0F))
                    << figure.id << " in " << under.Name() << " and " << over.Name();
            }
        }
    }
}

// Looks up the skins that the config names in the skeletons of the same id, so a skin renamed on
// one side alone fails here.
TEST_F(CastTest, EachUseHasTheAnimationsAndSkinsThatItsViewsName) {
    struct Item {
        // Ties the JSON keys to the members that receive them.
        void Describe(Fields& fields) {
            fields("defaultSkins", defaultSkins);
            fields("specialSkins", specialSkins);
        }
        std::vector<std::string> defaultSkins, specialSkins;
    };
    struct Girl {
        void Describe(Fields& fields) {
            fields("girlId", id);
            fields("items", items);
        }
        int id = 0;
        std::vector<Item> items;
    };
    auto config =
        FromJson<std::map<std::string, std::vector<Girl>>>(*Assets::Current().ReadText("configs/DressingItems.json"));
    // The operator[] adds an empty list for a missing key, so a renamed "girls" shows up here as
    // size 0 and not as an exception.
    ASSERT_EQ(config["girls"].size(), 45U);
    for (const Girl& girl : config["girls"]) {
        const auto location = SkeletonAsset::Parse(fmt::format("cast/location/{}", girl.id));
        const auto dialog = SkeletonAsset::Parse(fmt::format("cast/dialog/{}", girl.id));
        const auto dice = SkeletonAsset::Parse(fmt::format("cast/dice/{}", girl.id));
        EXPECT_EQ(location->animations.size(), 4U);
        // The index counts from 0, so pose4 has to be the fourth animation; at() throws if there
        // are fewer.
        EXPECT_EQ(dialog->animations.at(3)->name, "pose4");
        for (const char* name : {"idle", "drinks/her", "drinks/hand2", "drinks/us", "drinks/hand1", "takeoff5"}) {
            EXPECT_TRUE(dice->FindAnimation(name)) << name;
        }
        EXPECT_TRUE(dice->FindBone("GirlDice_CNTRL") && dice->FindSkin("5"));
        ASSERT_EQ(girl.items.size(), 4U);
        for (const Item& item : girl.items) {
            // The first name of each list is looked up, and at(0) throws if a list is empty. The
            // special skin is asked of the location skeleton alone.
            EXPECT_TRUE(location->FindSkin(item.defaultSkins.at(0)) && location->FindSkin(item.specialSkins.at(0)) &&
                        dialog->FindSkin(item.defaultSkins.at(0)));
        }
    }
}

// Takes the first figure and the first one of another build. Since the two builds differ, a
// filling shared between their dialog skeletons would have the wrong name for at least one of
// them.
TEST_F(CastTest, FiguresOfOneRigKeepPosesOfTheirOwn) {
    const std::vector<CastBook::Figure>& figures = CastBook::Current().figures;
    const auto other =
        std::ranges::find_if(figures, [&](const auto& figure) { return figure.build != figures[0].build; });
    // This has to stop the test before *other is taken, as the end iterator must not be
    // dereferenced.
    ASSERT_NE(other, figures.end());
    const std::array pair{&figures[0], &*other};
    const std::array dialogs{SkeletonAsset::Parse("cast/dialog/" + pair[0]->id),
                             SkeletonAsset::Parse("cast/dialog/" + pair[1]->id)};
    for (std::size_t index = 0; index < pair.size(); ++index) {
        const CastBook::Figure* figure = pair[index];
        const SkeletonAsset& dialog = dialogs[index];
        const std::shared_ptr<const Animation> filling = dialog->FindAnimation("build")->layers.at(0).animation;
        EXPECT_EQ(filling->name, figure->build) << figure->id;
        // Compares pointers: the layer must hold the very animation that the lookup by name finds,
        // not a copy of it.
        EXPECT_EQ(filling, dialog->FindAnimation(figure->build)) << figure->id;
    }
}

TEST_F(CastTest, NoTwoLookAlikeAndEveryWonItemAndNewPoseShows) {
    std::set<std::string> heads;
    for (const CastBook::Figure& figure : CastBook::Current().figures) {
        // The second member of insert()'s result is false when an earlier figure had the same
        // features, skin and hair, so the message names the later of the two.
        EXPECT_TRUE(heads.insert(figure.features + figure.skin + figure.hair).second) << figure.id;
        // A set drops repeats: the stances a, a, b, c would count as 3 and fail.
        EXPECT_EQ(std::set(figure.stances.begin(), figure.stances.end()).size(), 4U) << figure.id;
        // Parts are compared index by index, so the special outfit needs at least as many parts as
        // the everyday one.
        for (std::size_t part = 0; part < figure.everyday.parts.size(); ++part) {
            EXPECT_NE(figure.everyday.parts[part], figure.special.parts[part]) << figure.id;
        }
    }
}

TEST_F(CastTest, EveryPictureCanBeComposedAndUnknownNamesGiveNone) {
    for (const char* folder : {"portrait", "card", "figure", "avatars", "clothes", "photo"}) {
        const SpriteAtlas atlas = SpriteAtlas::Parse(std::string("cast/") + folder);
        // Gathering a job resolves every part that the picture names; painting them all would be slow.
        for (const std::string& name : atlas.Names()) {
            // Asserted first, because the next line calls Source() on the sprite found.
            ASSERT_TRUE(atlas.Find(name)) << name;
            EXPECT_NO_THROW(atlas.Find(name).Source()->Job(0.1F)) << folder << '/' << name;
        }
        // Job() gives back the work and the second pair of parentheses runs it, so one picture of
        // each folder is really painted. A fully opaque pixel shows that the bitmap did not stay
        // clear.
        const Bitmap first = atlas.Find(atlas.Names().front()).Source()->Job(0.25F)();
        EXPECT_TRUE(std::ranges::any_of(first.pixels, [](Bitmap::Pixel pixel) { return pixel.alpha == 255; }))
            << folder;
    }
    // The folders are real, but the ids and the part are not known, so the lookup has to come back
    // empty.
    for (const char* name :
         {"cast/portrait/46", "cast/photo/10", "cast/photo/17", "cast/photo/x", "cast/clothes/1/hat"}) {
        EXPECT_FALSE(Sprite::Find(name)) << name;
    }
    EXPECT_FALSE(SkeletonAsset::Find("cast/swimming/1"));
    EXPECT_FALSE(SkeletonAsset::Find("cast/location/46"));
}

/// Each test has assets under a root of its own, so that none of its figures has been made in this process yet.
class CastAheadTest : public CoreTest {
protected:
    // Lets the making run beside the frames. With inline workers it would be over at once, as the
    // CastTest case further down shows, and there would be no unfinished state to test.
    CastAheadTest() { scheduler.SetWorkersInline(false); }

    /// Steps frames until the worker is done, and tells whether it was within a few seconds.
    template <class Maker>
    bool FinishMaking(const Maker& ahead) {
        // The 2000 rounds of 5 ms give the worker about 10 seconds. IsMaking() is asked again
        // after the loop, so a finish in the last round still counts.
        for (int frame = 0; frame < 2000 && ahead.IsMaking(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            StepFrames();
        }
        return !ahead.IsMaking();
    }

    /// What a figure draws in each of its skins, in its set-up pose.
    static std::vector<std::pair<Sprite, std::vector<Vec2>>> Drawn(const SkeletonAsset& asset) {
        // Gathers one entry for each draw command, skin after skin, so two results are equal only
        // when the sprites, the corner positions and the drawing order all agree.
        std::vector<std::pair<Sprite, std::vector<Vec2>>> drawn;
        Skeleton skeleton(asset);
        for (const Skin& skin : skeleton.Data().skins) {
            skeleton.SetSkin(skin);
            DrawList list;
            list.Reset({Vec2::All(-5000.0F), Vec2::All(5000.0F)});
            skeleton.Draw(list, {}, {});
            for (const DrawList::Command& command : list.Commands()) {
                std::vector<Vec2> corners;
                // A command's firstVertex is an offset into the vertices of the whole list: with
                // firstVertex 8 and vertexCount 4, it owns vertices 8 to 11.
                for (std::uint32_t vertex = 0; vertex < command.vertexCount; ++vertex) {
                    corners.push_back(list.Vertices()[command.firstVertex + vertex].position);
                }
                drawn.emplace_back(command.sprite, std::move(corners));
            }
        }
        return drawn;
    }

private:
    // Adds one more slash at each call: "assets/", then "assets//". The paths lead to the same
    // folder but differ as text. The counter is static, so it runs on through all tests of the
    // process.
    static std::string FreshRoot() {
        static int made = 0;
        return "assets" + std::string(static_cast<std::size_t>(++made), '/');
    }

    // The order of these two members matters: they are built from the top and destroyed from the
    // bottom, so the scope ends before the assets that it installed.
    Assets _assets{FreshRoot()};
    Ambient<Assets>::Scope _installed{_assets};
};

TEST_F(CastAheadTest, AFigureMadeOnTheWorkerIsTheOneThatTheFrameWouldHaveMade) {
    const CastBook::Figure& figure = *CastBook::Find(CastBook::Current().figures, "7");
    // Pairs an asset name with the use that BuildCastSkeleton() takes. The short name "cast/7"
    // stands for the dialog figure.
    const std::array<std::pair<std::string, std::string>, 3> made{
        {{"cast/location/7", "location"}, {"cast/dice/7", "dice"}, {"cast/7", "dialog"}}};
    const std::vector<std::string> strangers{"cast/location/46", "cast/swimming/7", "cast", "slot/machine"};
    CastSkeletonsAhead ahead;
    // The strangers go first, so a name that makes no figure must not keep the later ones from
    // being made.
    std::vector<std::string> names(strangers);
    for (const auto& [name, use] : made) {
        names.push_back(name);
    }
    ahead.Prepare(names);
    ASSERT_TRUE(FinishMaking(ahead));
    for (const auto& [name, use] : made) {
        // IsFound() is asked before Find(), so that it tells what the worker left before a lookup
        // made here could add to it.
        ASSERT_TRUE(SkeletonAsset::IsFound(name)) << name;
        const SkeletonAsset ready = SkeletonAsset::Find(name);
        const SkeletonAsset here(BuildCastSkeleton(use, figure));
        EXPECT_EQ(ready->name, name);
        ASSERT_EQ(ready->skins.size(), here->skins.size()) << name;
        EXPECT_EQ(ready->loopLead, here->loopLead) << name;
        EXPECT_EQ(ready->FindAnimation("build")->layers.at(0).animation->name, figure.build) << name;
        const auto drawn = Drawn(ready);
        // More commands than skins also rules out that the next check compares two empty lists.
        EXPECT_GT(drawn.size(), ready->skins.size()) << name;
        // Wrapped in EXPECT_TRUE, a mismatch prints the name and not two long lists of vertices.
        EXPECT_TRUE(drawn == Drawn(here)) << name;
    }
    for (const std::string& name : strangers) {
        EXPECT_FALSE(SkeletonAsset::IsFound(name)) << name;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CastAheadTest, AFigureThatAFrameNeedsFirstIsMadeThereAndKept) {
    CastSkeletonsAhead ahead;
    const std::vector<std::string> names{"cast/location/8", "cast/location/9"};
    ahead.Prepare(names);
    // The frame cannot wait for the worker, which may be making the same figure, or its pictures, meanwhile.
    const SkeletonAsset early = SkeletonAsset::Parse("cast/location/8");
    ASSERT_TRUE(FinishMaking(ahead));
    // The figure made by the frame must stay in place when the worker's own result arrives, so the
    // lookup has to give the same asset as before.
    EXPECT_EQ(SkeletonAsset::Find("cast/location/8"), early);
    EXPECT_TRUE(Drawn(early) ==
                Drawn(SkeletonAsset(BuildCastSkeleton("location", *CastBook::Find(CastBook::Current().figures, "8")))));
    // Asked again, nothing is made twice.
    const SkeletonAsset later = SkeletonAsset::Find("cast/location/9");
    ahead.Prepare(names);
    // No frame is stepped after Prepare(), so false means that names already made start no work.
    EXPECT_FALSE(ahead.IsMaking());
    EXPECT_EQ(SkeletonAsset::Find("cast/location/9"), later);
}

TEST_F(CastAheadTest, AFigureMadeAheadAndNeverShownIsLetGoOnceItIsNoLongerWanted) {
    CastSkeletonsAhead ahead;
    ahead.Prepare(std::vector<std::string>{"cast/location/11", "cast/dice/11", "cast/dialog/11"});
    ASSERT_TRUE(FinishMaking(ahead));
    // This handle keeps the figure in use. It stays the same asset through the later calls to
    // Prepare() that do not name it, while cast/dialog/11, which nobody took, is let go.
    const SkeletonAsset shown = SkeletonAsset::Find("cast/location/11");
    // The new list replaces the old one: cast/dice/11 stands on both and stays, and
    // cast/location/12 is begun.
    ahead.Prepare(std::vector<std::string>{"cast/dice/11", "cast/location/12"});
    EXPECT_TRUE(SkeletonAsset::IsFound("cast/dice/11"));
    EXPECT_FALSE(SkeletonAsset::IsFound("cast/dialog/11"));
    EXPECT_EQ(SkeletonAsset::Find("cast/location/11"), shown);
    // Let go while the worker still makes it, it is not kept either.
    ahead.Prepare(std::vector<std::string>{"cast/location/13"});
    // No frame is stepped between the two calls, so 13 is dropped while its making is under way.
    // The call before had already dropped 12 and cast/dice/11.
    ahead.Prepare(std::vector<std::string>{"cast/location/14"});
    ASSERT_TRUE(FinishMaking(ahead));
    EXPECT_FALSE(SkeletonAsset::IsFound("cast/location/12") || SkeletonAsset::IsFound("cast/location/13") ||
                 SkeletonAsset::IsFound("cast/dice/11"));
    EXPECT_TRUE(SkeletonAsset::IsFound("cast/location/14"));
    EXPECT_EQ(SkeletonAsset::Find("cast/location/11"), shown);
}

TEST_F(CastAheadTest, AnAvatarsPortraitTakesItsFigureMadeAheadAndIsTheSamePicture) {
    const std::vector<std::string> ids{"UI_profile_icon_03", "UI_profile_icon_07", "nobody"};
    const Sprite portrait = Sprite::Parse("cast/avatars/UI_profile_icon_03");
    // Painted before the maker exists, this picture puts its figure together by itself and is the
    // standard for the one painted later.
    const Bitmap before = portrait.Source()->Job(0.5F)();
    // Read after the first picture and before the maker starts, so the equal count further down
    // shows that making figures on the worker does not raise it.
    const std::size_t putTogether = CastPictures::FiguresPutTogether();
    CastPictures::AvatarFiguresAhead ahead(ids);
    // An id whose figure is still to come is not ready, but one that the maker was not given is,
    // since there is nothing to wait for.
    EXPECT_FALSE(ahead.IsReady(ids[0]));
    EXPECT_TRUE(ahead.IsReady("UI_profile_icon_11"));
    ASSERT_TRUE(FinishMaking(ahead));
    for (const std::string& id : ids) {
        // The unknown id "nobody" has to become ready too, or a portrait that waits for it would
        // wait forever.
        EXPECT_TRUE(ahead.IsReady(id)) << id;
    }
    const Bitmap after = portrait.Source()->Job(0.5F)();
    const Bitmap other = Sprite::Parse("cast/avatars/UI_profile_icon_07").Source()->Job(0.5F)();
    // Ordering either portrait put no figure together.
    EXPECT_EQ(CastPictures::FiguresPutTogether(), putTogether);
    EXPECT_TRUE(after.pixels == before.pixels);
    // Two different avatars must differ, which shows that the equality above is not that of two
    // blank pictures.
    EXPECT_FALSE(other.pixels == before.pixels);
    // Taken once, a figure is held no longer: another order puts it together again.
    static_cast<void>(portrait.Source()->Job(0.5F));
    // The job was ordered but not run, and the count still rose by one: the figure is put together
    // when the job is made, not when it paints.
    EXPECT_EQ(CastPictures::FiguresPutTogether(), putTogether + 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CastAheadTest, AvatarsFiguresAreFewAtATimeAndLetGoWithTheirMaker) {
    const std::vector<std::string> ids{"UI_profile_icon_05", "UI_profile_icon_06", "UI_profile_icon_08"};
    {
        CastPictures::AvatarFiguresAhead ahead(ids);
        // Waits for the second id and does not use FinishMaking(), because the third figure is not
        // expected yet.
        for (int frame = 0; frame < 2000 && !ahead.IsReady(ids[1]); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            StepFrames();
        }
        ASSERT_TRUE(ahead.IsReady(ids[1]));
        // Two are held, untaken: the third waits for a portrait to take one.
        for (int frame = 0; frame < 10; ++frame) {
            // Ten rounds of 10 ms give the worker about 100 ms in which it could wrongly begin the
            // third figure.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            StepFrames();
        }
        EXPECT_FALSE(ahead.IsReady(ids[2]));
        // Ordering this portrait takes the first figure and makes room for the third.
        static_cast<void>(Sprite::Parse("cast/avatars/" + ids[0]).Source()->Job(0.25F));
        ASSERT_TRUE(FinishMaking(ahead));
    }
    // Gone while still making.
    {
        // The maker is destroyed at the closing brace, before a frame is stepped.
        const CastPictures::AvatarFiguresAhead ahead(ids);
    }
    const std::size_t putTogether = CastPictures::FiguresPutTogether();
    for (const std::string& id : ids) {
        static_cast<void>(Sprite::Parse("cast/avatars/" + id).Source()->Job(0.25F));
    }
    // Three orders raise the count by 3, so none of them found a figure left over from the two
    // makers above.
    EXPECT_EQ(CastPictures::FiguresPutTogether(), putTogether + ids.size());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CastTest, AvatarsPortraitsAreReadyAtOnceWhileTheWorkersRunOnTheMainThread) {
    const CastPictures::AvatarFiguresAhead ahead({"UI_profile_icon_03"});
    // Nothing is waited for and no frame is stepped: the figure is there when the constructor
    // returns.
    EXPECT_FALSE(ahead.IsMaking());
    EXPECT_TRUE(ahead.IsReady("UI_profile_icon_03"));
}

TEST_F(CastAheadTest, CopiesOfOneFigureMoveAndDressApart) {
    CastSkeletonsAhead ahead;
    ahead.Prepare(std::vector<std::string>{"cast/location/10"});
    ASSERT_TRUE(FinishMaking(ahead));
    const SkeletonAsset shared = SkeletonAsset::Find("cast/location/10");
    // Lists the positions in the order of the data's bones, so the lists of two copies can be
    // compared index by index.
    const auto bones = [](Skeleton& skeleton) {
        std::vector<Vec2> positions;
        for (const SkeletonData::Bone& bone : skeleton.Data().bones) {
            positions.push_back(skeleton.FindBone(bone.name)->Position());
        }
        return positions;
    };
    Skeleton dancing(shared);
    Skeleton still(shared);
    Skeleton fresh(shared);
    // The pose begins as a set-up pose and takes the last animation at time 1; it is given to one
    // copy alone, and so is the mask.
    SkeletonPose pose = dancing.SetupPose();
    shared->animations.back()->Apply(pose, 1.0F);
    dancing.SetPose(pose);
    dancing.SetSkin(*shared->FindSkin("mask"));
    EXPECT_NE(bones(dancing), bones(still));
    EXPECT_EQ(bones(still), bones(fresh));
    EXPECT_FALSE(still.GetSkin());
    // Drawn() makes a new Skeleton from the shared asset, so equality with a figure built from
    // scratch shows that posing and dressing a copy left the shared data as it was.
    EXPECT_TRUE(Drawn(shared) == Drawn(SkeletonAsset(BuildCastSkeleton(
                                     "location", *CastBook::Find(CastBook::Current().figures, "10")))));
}

}  // namespace
}  // namespace hollyfen
