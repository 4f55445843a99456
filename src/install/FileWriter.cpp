/*
 * Writes one block in a single fwrite; the file is closed even after a short write, and a failed
 * close also means failure.
 */
#include "FileWriter.h"

#include "platform/Platform.h"

#include <cstddef>
#include <cstdio>

bool WriteBinaryFile(const char* path, const void* data, int length)
{
    std::FILE* file = platform::OpenForWriting(path);
    if (!file)
        return false;

    const auto count = static_cast<std::size_t>(length);
    const bool written = std::fwrite(data, 1, count, file) == count;
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}
