#include "ElevatedRunner.h"

#include "FileWriter.h"
#include "platform/Platform.h"

#include <string>

int g_batchCounter;

void RunElevated(const char* command)
{
    const std::string path =
        platform::TempFolder() + "/temp_reedforge_" + std::to_string(g_batchCounter) + ".bat";

    const std::string text = platform::ToBatchEncoding(command);
    const bool written = WriteBinaryFile(path.c_str(), text.data(), static_cast<int>(text.size()));
    // The shell hands the batch file's path to cmd, which expands %NAME% in it before it opens
    // the file, and no escape survives that road: a "%" in the temporary folder's name could
    // make the elevated cmd run a file of the same name from another folder.
    if (written && path.find('%') == std::string::npos)
        platform::StartBatchElevatedHidden(path);

    g_batchCounter = g_batchCounter + 1;
}

void SkipBatchNumber()
{
    g_batchCounter = g_batchCounter + 1;
}

std::string BatchLiteral(const std::string& name)
{
    std::string literal;
    literal.reserve(name.size());
    for (char c : name)
    {
        literal += c;
        if (c == '%')
            literal += '%';
    }
    return literal;
}
