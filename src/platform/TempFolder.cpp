// The same on every platform: std::filesystem knows each one's separators and roots.
#include "Platform.h"

#include <filesystem>

namespace platform
{

std::string TempFolder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::string text = folder.u8string();
    // No file name but a relative part: the path ends in a separator below its root.
    if (folder.has_relative_path() && !folder.has_filename())
        text.pop_back();
    return text;
}

} // namespace platform
