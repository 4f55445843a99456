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
    if (WriteBinaryFile(path.c_str(), text.data(), static_cast<int>(text.size())))
        platform::StartBatchElevatedHidden(path);

    g_batchCounter = g_batchCounter + 1;
}

void SkipBatchNumber()
{
    g_batchCounter = g_batchCounter + 1;
}
