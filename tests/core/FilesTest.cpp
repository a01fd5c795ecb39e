/*
 * Checks on a real file system how reads and replacements fail, and that a failed replacement
 * keeps the old file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "support/core/FileSizeLimit.h"

namespace hollyfen {
namespace {

TEST(Files, TellsAMissingFileFromAnUnreadableOne) {
    const TemporaryFolder folder;
    EXPECT_FALSE(Files::TryRead(folder / "none"));
    // A folder exists but has no bytes to read, so it is an error and not an empty result.
    EXPECT_THROW(Files::TryRead(folder.Path()), FileError);
    EXPECT_NO_THROW(Files::Remove(folder / "none"));
}

TEST(Files, AFifoIsRefusedAtOnceWhetherReadOrInTheWayOfAWrite) {
    const TemporaryFolder folder;
    ASSERT_EQ(::mkfifo((folder / "file").c_str(), 0600), 0);
    // Opening a FIFO normally blocks until its other end is opened, so a careless read or write
    // would hang the test.
    ASSERT_EQ(::mkfifo((folder / "file.tmp").c_str(), 0600), 0);
    EXPECT_THROW(Files::Read(folder / "file"), FileError);
    EXPECT_THROW(Files::Read("/dev/null"), FileError);
    EXPECT_THROW(Files::Replace(folder / "file", "bytes"), FileError);
}

TEST(Files, AFullDiskLeavesTheOldContents) {
    const TemporaryFolder folder;
    const auto path = folder / "new/file";
    Files::Replace(path, "a longer text");
    // Shorter than the text before it, so leftover bytes would show in the final read.
    Files::Replace(path, "old");
    {
        const FileSizeLimit full(8);
        EXPECT_THROW(Files::Replace(path, "more than there is room for"), FileError);
    }
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Exists(folder / "new/file.tmp"));
}

}  // namespace
}  // namespace hollyfen
