// Just enough of a ustar reader to check the embedded archive header by header, without
// trusting the tar that packed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct UstarMember
{
    std::string name;
    std::string prefix;
    char type = 0;
    std::uint64_t size = 0;
    unsigned mode = 0;
    unsigned uid = 0;
    unsigned gid = 0;
    std::string uname;
    std::string gname;
    std::string magic;   // six bytes, NUL included
    std::string version; // two bytes
    bool checksumOk = false;
    std::size_t dataOffset = 0;
};

struct UstarArchive
{
    std::vector<UstarMember> members;
    // Everything after the last member's data: a proper archive ends in exactly two zero
    // blocks.
    std::size_t trailerSize = 0;
    bool trailerAllZero = false;
    std::string error;
};

UstarArchive ReadUstar(const unsigned char* data, std::size_t size);
