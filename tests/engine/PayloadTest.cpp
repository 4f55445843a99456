// The embedded block must be the packed bundle, byte for byte, laid out as a plain ustar
// archive that any tar unpacks the same way.
#include "EngineFixture.h"
#include "UstarReader.h"

#include "install/Installer.h"
#include "install/Payload.h"

#include <cstring>

namespace
{

// Copies the bytes between the two payload markers into a string, so the block can be compared as
// a whole with files, and with itself after an installation.
std::string Block()
{
    return std::string(reinterpret_cast<const char*>(g_payloadStart),
                       static_cast<std::size_t>(g_payloadSize));
}

// One expected archive member, listed in the order the archive holds them. Directories have type
// '5', size 0 and mode 0777; files have type '0' and mode 0666.
struct MemberRow
{
    const char* name;
    char type;
    std::uint64_t size;
    unsigned mode;
};

const MemberRow kMembers[] = {
    {"./", '5', 0, 0777},
    {"./Contents/", '5', 0, 0777},
    {"./Contents/Resources/", '5', 0, 0777},
    {"./Contents/x86_64-win/", '5', 0, 0777},
    {"./Contents/x86_64-win/Velvetorrent_2_DEMO.vst3", '0', 5067264, 0666},
    {"./Contents/Resources/editor.uidesc", '0', 289232, 0666},
    {"./Contents/Resources/Snapshots/", '5', 0, 0777},
    {"./Contents/Resources/Snapshots/C7D1A0E94B3F52868A0D1E6F4B2C9A71_snapshot.png", '0', 7598,
     0666},
    {"./Contents/Resources/Snapshots/C7D1A0E94B3F52868A0D1E6F4B2C9A71_snapshot_2.0x.png", '0',
     21711, 0666},
};

} // namespace

TEST(Payload, SizeIsTheSpanBetweenTheMarkersAndThePackedArchive)
{
    // Traced from kMembers: nine 512-byte headers (4608), plus each file's data rounded up to
    // whole blocks (5067264 + 289280 + 7680 + 22016), plus the 1024-byte trailer, gives 5391872.
    EXPECT_EQ(g_payloadSize, 5391872);
    EXPECT_EQ(g_payloadEnd - g_payloadStart, g_payloadSize);
    EXPECT_EQ(fs::file_size(PAYLOAD_ARCHIVE), static_cast<std::uintmax_t>(g_payloadSize));
    EXPECT_TRUE(Block() == ReadFile(PAYLOAD_ARCHIVE)) << "block differs from the packed archive";
}

TEST(Payload, BlockIsAUstarArchiveOfTheNineBundleMembers)
{
    // Headers are read straight from the embedded block, so the member order must match kMembers
    // exactly, and a parse error stops the test before members are indexed.
    const UstarArchive archive = ReadUstar(g_payloadStart, static_cast<std::size_t>(g_payloadSize));
    ASSERT_EQ(archive.error, "");
    ASSERT_EQ(archive.members.size(), std::size(kMembers));

    for (std::size_t i = 0; i < std::size(kMembers); ++i)
    {
        const MemberRow& want = kMembers[i];
        const UstarMember& got = archive.members[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.prefix, "");
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.size, want.size);
        EXPECT_EQ(got.mode, want.mode);
        EXPECT_EQ(got.uid, 0u);
        EXPECT_EQ(got.gid, 0u);
        EXPECT_EQ(got.uname, "");
        EXPECT_EQ(got.gname, "");
        EXPECT_EQ(got.magic, std::string("ustar\0", 6));
        EXPECT_EQ(got.version, "00");
        EXPECT_TRUE(got.checksumOk);

        // The files carry the bundle tree's bytes unchanged.
        if (want.type == '0')
        {
            // Each name starts with "./", which joins onto PAYLOAD_TREE as the same relative file.
            const std::string source = ReadFile(fs::path(PAYLOAD_TREE) / want.name);
            EXPECT_EQ(source.size(), want.size);
            // dataOffset is the position just past the member's header inside the block, so this
            // compares the stored bytes in place with the source file.
            EXPECT_TRUE(
                std::memcmp(g_payloadStart + got.dataOffset, source.data(), source.size()) == 0);
        }
    }

    // Two zero blocks close the archive and nothing is filled up after them.
    EXPECT_EQ(archive.trailerSize, 1024u);
    EXPECT_TRUE(archive.trailerAllZero);
}

using PayloadInstall = EngineTest;

TEST_F(PayloadInstall, ArchiveFileIsTheBlockAndTheBlockStaysUnchanged)
{
    InstallProduct();

    // This is the archive file the installation leaves in the temporary folder. The last check
    // shows that writing it left the embedded block untouched.
    const std::string written = ReadFile(m_temp / "temp_reedforge_Velvetorrent_2_DEMO.tar");
    EXPECT_EQ(written.size(), static_cast<std::size_t>(g_payloadSize));
    EXPECT_TRUE(written == Block()) << "archive file differs from the block";
    EXPECT_TRUE(Block() == ReadFile(PAYLOAD_ARCHIVE)) << "the installation changed the block";
}
