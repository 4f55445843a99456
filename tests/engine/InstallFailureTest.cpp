// The installation routine when the file system says no. Most cases need an unprivileged
// caller (the suite runs as root, which no permission stops), so the routine runs in a forked
// child, dropped to uid 65534 where a row says so.
#include "EngineFixture.h"
#include "ExpectedTexts.h"

#include "install/ElevatedRunner.h"
#include "install/Installer.h"
#include "install/Payload.h"

#include <csignal>
#include <sys/resource.h>

namespace
{

const std::string kExtractBatch = "temp_reedforge_0.bat";
const std::string kRegisterBatch = "temp_reedforge_1.bat";

std::string InstallInChild(bool asNobody, long fileSizeLimit = 0)
{
    return RunInChild(asNobody,
                      [fileSizeLimit]
                      {
                          if (fileSizeLimit > 0)
                          {
                              // A write past the limit then comes back short instead of
                              // killing the process.
                              std::signal(SIGXFSZ, SIG_IGN);
                              const rlimit limit{static_cast<rlim_t>(fileSizeLimit),
                                                 static_cast<rlim_t>(fileSizeLimit)};
                              setrlimit(RLIMIT_FSIZE, &limit);
                          }
                          std::string how = "returned";
                          try
                          {
                              InstallProduct();
                          }
                          catch (const fs::filesystem_error&)
                          {
                              how = "filesystem_error";
                          }
                          return how + "; counter " + std::to_string(g_batchCounter);
                      });
}

} // namespace

struct FailureRow
{
    const char* name;
    bool tempMissing;  // TMPDIR names a folder that does not exist
    bool workWritable; // else the unprivileged child cannot create the bundle folder
    bool lockedBundle; // an earlier bundle folder holding a file the child cannot remove
    bool asNobody;     // the temporary folder is root's, so not writable then
    const char* outcome;
    std::vector<std::string> workAfter;
    std::vector<std::string> bundleAfter;
};

void PrintTo(const FailureRow& row, std::ostream* out)
{
    *out << row.name;
}

class InstallFailure : public EngineTest, public ::testing::WithParamInterface<FailureRow>
{
};

// Earlier batch files and an earlier archive lie in the temporary folder, owned by root: the
// routine must neither run nor unpack any of them, whatever else goes wrong.
TEST_P(InstallFailure, RaisesOnlyFileSystemErrorsAndStartsNothing)
{
    const FailureRow& row = GetParam();
    const std::string planted0 = TouchCommand("planted-0-ran");
    const std::string planted1 = TouchCommand("planted-1-ran");
    WriteFile(m_temp / kExtractBatch, planted0);
    WriteFile(m_temp / kRegisterBatch, planted1);
    WriteFile(m_temp / expected::kArchiveName, "an earlier archive");
    if (row.workWritable)
        OpenWorkFolderToAll();
    if (row.lockedBundle)
    {
        fs::create_directories(expected::kBundleFolder);
        WriteFile(fs::path(expected::kBundleFolder) / "locked.dll", "in use");
    }
    if (row.tempMissing)
        SetTempFolder(m_root / "missing");

    EXPECT_EQ(InstallInChild(row.asNobody), row.outcome);

    EXPECT_EQ(ListFolder(m_work), row.workAfter);
    if (!row.workAfter.empty())
    {
        EXPECT_EQ(ListFolder(expected::kBundleFolder), row.bundleAfter);
    }
    if (fs::exists(expected::kUninstallScriptPath))
    {
        EXPECT_EQ(ReadFile(expected::kUninstallScriptPath), expected::kUninstallScript);
    }
    EXPECT_EQ(ListFolder(m_temp),
              (std::vector<std::string>{kExtractBatch, kRegisterBatch, expected::kArchiveName}));
    EXPECT_EQ(ReadFile(m_temp / kExtractBatch), planted0);
    EXPECT_EQ(ReadFile(m_temp / kRegisterBatch), planted1);
    EXPECT_EQ(ReadFile(m_temp / expected::kArchiveName), "an earlier archive");

    ASSERT_TRUE(RunLaterBatchAndSettle());
    EXPECT_FALSE(HasRecord("planted-0-ran"));
    EXPECT_FALSE(HasRecord("planted-1-ran"));
    EXPECT_TRUE(Calls("tar").empty());
    EXPECT_TRUE(Calls("REG").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, InstallFailure,
    ::testing::Values(
        // No temporary folder: raised after the bundle folder was made anew, before any write.
        FailureRow{"TempFolderMissing",
                   true,
                   false,
                   false,
                   false,
                   "filesystem_error; counter 0",
                   {expected::kBundleFolder},
                   {}},
        // The writes fail quietly, neither command is started, yet both numbers are used and
        // the uninstall script is written.
        FailureRow{"TempFolderNotWritable",
                   false,
                   true,
                   false,
                   true,
                   "returned; counter 2",
                   {expected::kBundleFolder, expected::kUninstallScriptPath},
                   {}},
        FailureRow{"BundleFolderNotRemovable",
                   false,
                   true,
                   true,
                   true,
                   "filesystem_error; counter 0",
                   {expected::kBundleFolder},
                   {"locked.dll"}},
        // Off Windows the bundle folder's path is one name in the working folder, so no file
        // can stand in for one of its parents; what is left is a parent that refuses it.
        FailureRow{"BundleFolderNotCreatable",
                   false,
                   false,
                   false,
                   true,
                   "filesystem_error; counter 0",
                   {},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An archive that did not go out in full must not be unpacked: the elevated tar would take
// whatever stale or partial file of that name is there. Its batch number is used up all the
// same, and the rest of the installation goes on.
struct ShortArchiveRow
{
    const char* name;
    bool oldArchiveLocked; // a root-owned earlier archive the unprivileged child cannot replace
    long fileSizeLimit;    // the write stops short at this many bytes
};

void PrintTo(const ShortArchiveRow& row, std::ostream* out)
{
    *out << row.name;
}

class ArchiveNotWrittenInFull : public EngineTest,
                                public ::testing::WithParamInterface<ShortArchiveRow>
{
};

TEST_P(ArchiveNotWrittenInFull, ExtractionIsNotStarted)
{
    const ShortArchiveRow& row = GetParam();
    const std::string oldArchive = "an earlier archive";
    OpenWorkFolderToAll();
    fs::permissions(m_temp, fs::perms::all);
    if (row.oldArchiveLocked)
        WriteFile(m_temp / expected::kArchiveName, oldArchive);

    EXPECT_EQ(InstallInChild(row.oldArchiveLocked, row.fileSizeLimit), "returned; counter 2");

    EXPECT_EQ(ListFolder(m_temp),
              (std::vector<std::string>{kRegisterBatch, expected::kArchiveName}));
    const auto archiveSize = fs::file_size(m_temp / expected::kArchiveName);
    if (row.oldArchiveLocked)
        EXPECT_EQ(ReadFile(m_temp / expected::kArchiveName), oldArchive);
    else
        EXPECT_EQ(archiveSize, static_cast<std::uintmax_t>(row.fileSizeLimit));
    EXPECT_EQ(ReadFile(m_temp / kRegisterBatch), expected::kRegisterCommand);
    EXPECT_EQ(ReadFile(expected::kUninstallScriptPath), expected::kUninstallScript);

    // The registration runs after where the extraction would have: once REG has been called
    // five times, a started extraction would have shown up.
    EXPECT_TRUE(WaitFor([&] { return Calls("REG").size() == 5; }));
    ASSERT_TRUE(RunLaterBatchAndSettle());
    EXPECT_TRUE(Calls("tar").empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ArchiveNotWrittenInFull,
                         ::testing::Values(ShortArchiveRow{"EarlierArchiveNotReplaceable", true, 0},
                                           ShortArchiveRow{"WriteCutShort", false, 1 << 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// cmd expands %NAME% both in a batch file's text and in the path it is handed to run, so a
// "%" in the temporary folder's name could lead the elevated cmd into another folder. In the
// text the archive's name stands with every "%" doubled, which cmd reads back as one; the
// batch files' own paths cannot be handed over that way, so neither is started. The rest of
// the installation goes on and both numbers are used.
using PercentInTempFolder = EngineTest;

TEST_F(PercentInTempFolder, BatchTextDoublesItAndNoBatchFileIsStarted)
{
    const fs::path temp = m_root / "x%HOME%y";
    fs::create_directories(temp);
    SetTempFolder(temp);

    InstallProduct();

    EXPECT_EQ(g_batchCounter, 2);
    EXPECT_EQ(ListFolder(temp),
              (std::vector<std::string>{kExtractBatch, kRegisterBatch, expected::kArchiveName}));
    EXPECT_EQ(ReadFile(temp / kExtractBatch),
              expected::ExtractCommand(m_root.string() + "/x%%HOME%%y"));
    EXPECT_EQ(ReadFile(temp / kRegisterBatch), expected::kRegisterCommand);
    EXPECT_EQ(fs::file_size(temp / expected::kArchiveName),
              static_cast<std::uintmax_t>(g_payloadSize));
    EXPECT_EQ(ReadFile(expected::kUninstallScriptPath), expected::kUninstallScript);

    ASSERT_TRUE(RunLaterBatchAndSettle());
    EXPECT_TRUE(Calls("tar").empty());
    EXPECT_TRUE(Calls("REG").empty());
}
