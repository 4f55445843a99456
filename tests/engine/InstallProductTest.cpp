// The installation routine on its good roads: the exact files and commands it produces, what
// the stand-in tar and REG receive from the command interpreter, and the unpacked bundle.
#include "EngineFixture.h"
#include "ExpectedTexts.h"

#include "install/ElevatedRunner.h"
#include "install/Installer.h"
#include "install/Payload.h"

#include <algorithm>
#include <map>

namespace
{

const std::string kExtractBatch = "temp_reedforge_0.bat";
const std::string kRegisterBatch = "temp_reedforge_1.bat";

std::string Block()
{
    return std::string(reinterpret_cast<const char*>(g_payloadStart),
                       static_cast<std::size_t>(g_payloadSize));
}

// Every entry below a folder by relative path: a folder maps to "<dir>", a file to its bytes.
std::map<std::string, std::string> TreeOf(const fs::path& folder)
{
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        const std::string name = fs::relative(entry.path(), folder).string();
        tree[name] = entry.is_directory() ? std::string("<dir>") : ReadFile(entry.path());
    }
    return tree;
}

// The five REG ADD calls as /bin/sh hands them over: the quotes are gone and, inside double
// quotes, a backslash-quote has become a quote while every other backslash stays.
std::vector<std::vector<std::string>> ExpectedRegCalls()
{
    const std::pair<std::string, std::string> values[] = {
        {"DisplayName", "Reed Forge Velvetorrent DEMO 2"},
        {"InstallLocation", expected::kBundleFolder},
        {"UninstallString", "\"" + expected::kUninstallScriptPath + "\""},
        {"Publisher", "Reed Forge"},
        {"DisplayVersion", "2.0.1"},
    };
    std::vector<std::vector<std::string>> calls;
    for (const auto& [name, data] : values)
        calls.push_back(
            {"ADD", expected::kUninstallKey, "/t", "REG_SZ", "/v", name, "/d", data, "/f"});
    std::sort(calls.begin(), calls.end());
    return calls;
}

} // namespace

class InstallProductTest : public EngineTest
{
protected:
    std::vector<std::vector<std::string>> WaitForCalls(const std::string& program,
                                                       std::size_t count)
    {
        WaitFor([&] { return Calls(program).size() >= count; });
        auto calls = Calls(program);
        std::sort(calls.begin(), calls.end());
        return calls;
    }
};

// From a working folder without any bundle folder: everything is created and nothing raised.
TEST_F(InstallProductTest, WritesTheExactCommandsAndUninstallScript)
{
    InstallProduct();

    EXPECT_EQ(g_batchCounter, 2);
    EXPECT_EQ(ListFolder(m_work),
              (std::vector<std::string>{expected::kBundleFolder, expected::kUninstallScriptPath}));
    EXPECT_EQ(ListFolder(m_temp),
              (std::vector<std::string>{kExtractBatch, kRegisterBatch, expected::kArchiveName}));

    const std::string extract = ReadFile(m_temp / kExtractBatch);
    EXPECT_EQ(extract, expected::ExtractCommand(m_temp.string()));
    EXPECT_EQ(extract.size(), 114 + m_temp.string().size());

    const std::string reg = ReadFile(m_temp / kRegisterBatch);
    EXPECT_EQ(reg, expected::kRegisterCommand);
    ASSERT_EQ(reg.size(), 932u);
    EXPECT_EQ(reg.front(), ' ');
    EXPECT_EQ(reg.find_first_of("\r\n"), std::string::npos);

    const std::string script = ReadFile(expected::kUninstallScriptPath);
    EXPECT_EQ(script, expected::kUninstallScript);
    ASSERT_EQ(script.size(), 189u);
    EXPECT_EQ(script[117], '\n');
    EXPECT_EQ(script.find('\r'), std::string::npos);
    EXPECT_EQ(script.back(), '"');

    const std::vector<std::vector<std::string>> tarCalls{
        {"-xf", (m_temp / expected::kArchiveName).string(), "-C", expected::kBundleFolder}};
    EXPECT_EQ(WaitForCalls("tar", 1), tarCalls);
    EXPECT_EQ(WaitForCalls("REG", 5), ExpectedRegCalls());
}

// A folder given with its closing slash is joined to the archive's name by one slash all the
// same: the command is the one for the folder without it.
TEST_F(InstallProductTest, FolderGivenWithAClosingSlashGetsTheSameCommand)
{
    SetTempFolder(m_temp.string() + "/");

    InstallProduct();

    const std::string extract = ReadFile(m_temp / kExtractBatch);
    EXPECT_EQ(extract, expected::ExtractCommand(m_temp.string()));
    EXPECT_EQ(extract.size(), 114 + m_temp.string().size());
    const std::vector<std::vector<std::string>> tarCalls{
        {"-xf", m_temp.string() + "/" + expected::kArchiveName, "-C", expected::kBundleFolder}};
    EXPECT_EQ(WaitForCalls("tar", 1), tarCalls);
}

TEST_F(InstallProductTest, UnpacksTheBundleIntoTheLiteralBundleFolder)
{
    InstallProduct();

    ASSERT_TRUE(WaitForExtractions(1));
    EXPECT_EQ(ExtractionResults(), std::vector<std::string>{"0\n"});
    EXPECT_TRUE(TreeOf(expected::kBundleFolder) == TreeOf(PAYLOAD_TREE))
        << "the unpacked bundle differs from payload/";
    EXPECT_EQ(ReadFile(expected::kUninstallScriptPath), expected::kUninstallScript);
}

// Going back and installing again: the next two numbers, the earlier batch files left alone,
// and one archive file, written anew.
TEST_F(InstallProductTest, SecondInstallUsesTheNextNumbersAndRewritesTheOneArchive)
{
    InstallProduct();
    ASSERT_TRUE(WaitForExtractions(1));
    WaitForCalls("REG", 5);
    const std::string firstExtract = ReadFile(m_temp / kExtractBatch);
    WriteFile(m_temp / expected::kArchiveName, "left over");

    InstallProduct();

    EXPECT_EQ(g_batchCounter, 4);
    EXPECT_EQ(ListFolder(m_temp),
              (std::vector<std::string>{kExtractBatch, kRegisterBatch, "temp_reedforge_2.bat",
                                        "temp_reedforge_3.bat", expected::kArchiveName}));
    EXPECT_EQ(ReadFile(m_temp / kExtractBatch), firstExtract);
    EXPECT_EQ(ReadFile(m_temp / kRegisterBatch), expected::kRegisterCommand);
    EXPECT_EQ(ReadFile(m_temp / "temp_reedforge_2.bat"), firstExtract);
    EXPECT_EQ(ReadFile(m_temp / "temp_reedforge_3.bat"), expected::kRegisterCommand);
    EXPECT_TRUE(ReadFile(m_temp / expected::kArchiveName) == Block());

    EXPECT_EQ(WaitForCalls("tar", 2).size(), 2u);
    EXPECT_EQ(WaitForCalls("REG", 10).size(), 10u);
    ASSERT_TRUE(WaitForExtractions(2));
    EXPECT_TRUE(TreeOf(expected::kBundleFolder) == TreeOf(PAYLOAD_TREE));
}

TEST_F(InstallProductTest, ReplacesAnEarlierBundleFolderWholesale)
{
    const fs::path bundle = expected::kBundleFolder;
    fs::create_directories(bundle / "Contents/x86_64-win");
    fs::create_directories(bundle / "Extra/nested");
    WriteFile(bundle / "Contents/x86_64-win/Velvetorrent_2_DEMO.vst3", "old build");
    WriteFile(bundle / "Contents/x86_64-win/helper.dll", "no longer shipped");
    WriteFile(bundle / "Extra/nested/notes.txt", "user notes");
    WriteFile(bundle / "uninstall.bat", "old script");
    WriteFile(expected::kUninstallScriptPath,
              "an older, longer uninstall script\n" + std::string(400, 'x'));

    InstallProduct();

    ASSERT_TRUE(WaitForExtractions(1));
    EXPECT_TRUE(TreeOf(bundle) == TreeOf(PAYLOAD_TREE))
        << "the bundle folder holds more or other than payload/";
    EXPECT_EQ(ReadFile(expected::kUninstallScriptPath), expected::kUninstallScript);
}
