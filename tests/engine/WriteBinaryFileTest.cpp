// The file writer's answer is what keeps a stale batch file or archive from being started, so
// "true" must mean the whole block is in the file.
#include "EngineFixture.h"

#include "install/FileWriter.h"

#include <csignal>
#include <sys/resource.h>

using WriteBinaryFileTest = EngineTest;

// Each row starts from its own state: no file, or the given text. The first block holds a NUL, CR
// LF and 0xff, so any text translation or stop at NUL would change the bytes read back.
TEST_F(WriteBinaryFileTest, ReplacesTheFileWithExactlyTheBlock)
{
    struct Row
    {
        const char* what;
        const char* before; // null: no file yet
        std::string block;
    };
    const Row rows[] = {
        {"new file", nullptr, std::string("a\0b\r\n\xff", 6)},
        {"longer file is cut to the block", "0123456789 0123456789", "short"},
        {"empty block makes an empty file", nullptr, ""},
        {"empty block empties a file", "old content", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const fs::path file = m_work / "file.bin";
        // The file is removed first, so the rows do not depend on each other.
        fs::remove(file);
        if (row.before)
            WriteFile(file, row.before);

        EXPECT_TRUE(
            WriteBinaryFile(file.c_str(), row.block.data(), static_cast<int>(row.block.size())));
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(ReadFile(file), row.block);
    }
}

TEST_F(WriteBinaryFileTest, FolderMissingCreatesNothing)
{
    // The open fails because the folder does not exist, and the call does not create it.
    EXPECT_FALSE(WriteBinaryFile((m_work / "missing" / "file.bin").c_str(), "x", 1));
    EXPECT_EQ(ListFolder(m_work), std::vector<std::string>{});
}

TEST_F(WriteBinaryFileTest, ReportsFalseWhenTheBlockDidNotGoOutWhole)
{
    const fs::path locked = m_work / "locked.bin";
    WriteFile(locked, "root's");
    // Per the header comment, true must mean the whole block is in the file. Here the child cannot
    // replace the test's file, so it must report false and leave the content unchanged.
    const std::string opened = RunInChild(
        true, [&] { return WriteBinaryFile(locked.c_str(), "new", 3) ? "true" : "false"; });
    EXPECT_EQ(opened, "false");
    EXPECT_EQ(ReadFile(locked), "root's");

    const fs::path cut = m_work / "cut.bin";
    const std::string block(64 * 1024, 'x');
    const std::string written = RunInChild(
        false,
        [&]
        {
            // With SIGXFSZ ignored, a write past the limit fails instead of killing the child. The
            // limit is set only inside the child, so the test process is not affected.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            return WriteBinaryFile(cut.c_str(), block.data(), static_cast<int>(block.size()))
                       ? "true"
                       : "false";
        });
    EXPECT_EQ(written, "false");
    // Only the first 4096 of the 65536 bytes reach the file, and that partial write is reported as
    // false.
    EXPECT_EQ(fs::file_size(cut), 4096u);
}
