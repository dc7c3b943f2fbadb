/*
 * Checks the settings file helpers: reading at most a given number of leading bytes, and replacing
 * a file's whole contents so that a write failing partway leaves the old file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScratchFolder.h"
#include "practice/board/SettingsFile.h"

namespace quizorb {
namespace {

TEST(SettingsFile, ReadsOnlyTheLeadingBytes)
{
    testing::ScratchFolder folder;
    const std::string path = folder.File("record.cfg");
    // A missing file, like a folder, reads as empty instead of failing; asking for more bytes than
    // the file holds returns all of them.
    EXPECT_TRUE(ReadLeadingBytes(path, 8).empty());  // missing
    testing::WriteBytes(path, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(ReadLeadingBytes(path, 4), (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(ReadLeadingBytes(path, 20).size(), 10u);
    EXPECT_TRUE(ReadLeadingBytes(folder.Path(), 4).empty());  // a folder reads as nothing
}

TEST(SettingsFile, ReplacingKeepsTheOldFileWhenTheWriteFailsMidway)
{
    testing::ScratchFolder folder;
    const std::string path = folder.File("record.cfg");
    ASSERT_TRUE(ReplaceFileBytes(path, {1, 2, 3, 4}));
    EXPECT_EQ(testing::ReadAll(path), (std::vector<unsigned char>{1, 2, 3, 4}));

    // Half the bytes go out, then the disk is full.
    const ByteWriter failing = [](std::ostream& out, const unsigned char* data, std::size_t size) {
        // Writes 3 of the 6 bytes, then reports failure.
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size / 2));
        return false;
    };
    // The failed replace returns false, the file keeps its old four bytes, and the folder holds
    // only that file.
    EXPECT_FALSE(ReplaceFileBytes(path, {9, 9, 9, 9, 9, 9}, failing));
    EXPECT_EQ(testing::ReadAll(path), (std::vector<unsigned char>{1, 2, 3, 4}));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // A replace after a failed one works normally.
    ASSERT_TRUE(ReplaceFileBytes(path, {7, 8}));
    EXPECT_EQ(testing::ReadAll(path), (std::vector<unsigned char>{7, 8}));
}

TEST(SettingsFile, ReplacingInAMissingFolderFailsQuietly)
{
    testing::ScratchFolder folder;
    // The missing folder isn't created; the call just returns false.
    EXPECT_FALSE(ReplaceFileBytes(folder.File("no-such-folder/record.cfg"), {1}));
}

}  // namespace
}  // namespace quizorb
