/*
 * Fills a three-megabyte tmpfs under a running LocalServer and checks that a player can still
 * delete and read, and can write again once room returns. SmallDisk mounts the disk in its
 * constructor and tells through `available` whether that worked; if not, the test skips. The
 * server's database lies on that disk, so its writes and the filler file draw on the same room.
 */
#include <fstream>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "LocalServerTest.h"
#include "core/io/TemporaryFolder.h"

namespace hollyfen {
namespace {

/// A folder on a small disk of its own, in a mount namespace that ends with this program. It needs root.
class SmallDisk {
public:
    SmallDisk() {
        // The chain stops at the first failure. MS_PRIVATE must come before the tmpfs mount, or
        // that mount could spread to the namespace this one was copied from.
        available = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                    mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount("tmpfs", _folder.Path().c_str(), "tmpfs", 0, "size=3m") == 0;
    }
    ~SmallDisk() {
        if (available) {
            umount2(_folder.Path().c_str(), MNT_DETACH);
        }
    }

    const std::filesystem::path& Path() const { return _folder.Path(); }

    /// Takes whatever room is left.
    void Fill() const {
        std::ofstream filler(Path() / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'f');
        // Flushing each block brings the full disk to light here, as a failed stream.
        while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
        }
    }

    bool available = false;

private:
    TemporaryFolder _folder;
};

using FullDiskTest = CoreTest;

TEST_F(FullDiskTest, APlayerCanStillDeleteWhenTheDiskIsFull) {
    const SmallDisk disk;
    if (!disk.available) {
        GTEST_SKIP() << "a disk of its own needs root";
    }
    LocalServer::Options options = LocalServerTest::Options();
    options.database = disk.Path() / "server.db";
    LocalServer server(options, clock);
    WirePlayer ada(server, "ada's phone");

    const std::string value = ToJson(StringDTO{std::string(256 << 10, 'x')});
    int written = 0;
    while (ada.Http("PUT", "/v2/storage", ToJson(ApiObjectWrites{{{"Data", std::to_string(written), value}}})).status ==
           200) {
        ++written;
    }
    // Keys 0, 1 and 2 must exist: two are deleted below and the third must survive.
    ASSERT_GT(written, 2);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("full")));
    disk.Fill();

    EXPECT_EQ(ada.Http("PUT", "/v2/storage/delete", ToJson(ApiObjectDeletions{{{"Data", "0"}, {"Data", "1"}}})).status,
              200);
    EXPECT_TRUE(ada.Read("Data", "0", ada.id).empty());
    EXPECT_TRUE(ada.Read("Data", "2", ada.id) == value);

    std::filesystem::remove(disk.Path() / "filler");
    EXPECT_EQ(ada.Http("PUT", "/v2/storage", ToJson(ApiObjectWrites{{{"Data", "0", R"({"again":1})"}}})).status, 200);
    EXPECT_TRUE(std::filesystem::exists(disk.Path() / "server.db-reserve"));
}

}  // namespace
}  // namespace hollyfen
