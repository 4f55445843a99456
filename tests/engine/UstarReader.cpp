/*
 * Walks a byte buffer as a sequence of ustar entries: a 512-byte header, then the member's data
 * padded to whole 512-byte blocks. It stops at the first all-zero block or when less than one
 * block remains. Each header's fields and checksum are decoded into a UstarMember. Whatever
 * follows the last member is reported as the trailer. A member whose data would run past the
 * buffer ends the walk early with an error set and the trailer fields left at their defaults.
 */
#include "UstarReader.h"

#include <algorithm>

namespace
{

constexpr std::size_t kBlock = 512;

std::string Field(const unsigned char* header, std::size_t offset, std::size_t length)
{
    const char* begin = reinterpret_cast<const char*>(header + offset);
    // A field that fills its whole width has no NUL, so the search is bounded by the field length.
    return std::string(begin, std::find(begin, begin + length, '\0'));
}

// Octal digits, optionally led by blanks and ended by a NUL or a blank.
std::uint64_t Octal(const unsigned char* header, std::size_t offset, std::size_t length)
{
    std::uint64_t value = 0;
    std::size_t i = offset;
    while (i < offset + length && header[i] == ' ')
        ++i;
    // Parsing stops at the first non-octal byte, so a NUL or a blank ends the number. For example,
    // "0000777\0" gives 511, and an empty or all-blank field gives 0.
    for (; i < offset + length && header[i] >= '0' && header[i] <= '7'; ++i)
        value = value * 8 + (header[i] - '0');
    return value;
}

bool AllZero(const unsigned char* begin, std::size_t length)
{
    return std::all_of(begin, begin + length, [](unsigned char c) { return c == 0; });
}

} // namespace

UstarArchive ReadUstar(const unsigned char* data, std::size_t size)
{
    UstarArchive archive;
    std::size_t offset = 0;
    while (offset + kBlock <= size && !AllZero(data + offset, kBlock))
    {
        const unsigned char* header = data + offset;
        UstarMember member;
        member.name = Field(header, 0, 100);
        member.mode = static_cast<unsigned>(Octal(header, 100, 8));
        member.uid = static_cast<unsigned>(Octal(header, 108, 8));
        member.gid = static_cast<unsigned>(Octal(header, 116, 8));
        member.size = Octal(header, 124, 12);
        member.type = static_cast<char>(header[156]);
        member.magic.assign(reinterpret_cast<const char*>(header + 257), 6);
        member.version.assign(reinterpret_cast<const char*>(header + 263), 2);
        member.uname = Field(header, 265, 32);
        member.gname = Field(header, 297, 32);
        member.prefix = Field(header, 345, 155);

        // The checksum field counts as eight blanks in its own sum.
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < kBlock; ++i)
            sum += (i >= 148 && i < 156) ? ' ' : header[i];
        member.checksumOk = sum == Octal(header, 148, 8);

        member.dataOffset = offset + kBlock;
        archive.members.push_back(member);
        // Data is padded to whole blocks. For example, a size of 7598 gives (7598 + 511) / 512 =
        // 15 blocks, or 7680 bytes.
        offset = member.dataOffset + (member.size + kBlock - 1) / kBlock * kBlock;
        if (offset > size)
        {
            archive.error = "member " + member.name + " runs past the end";
            return archive;
        }
    }
    // The walk ended either at the first zero block or with less than 512 bytes left, so this is
    // everything from that point to the end.
    archive.trailerSize = size - offset;
    archive.trailerAllZero = AllZero(data + offset, archive.trailerSize);
    return archive;
}
