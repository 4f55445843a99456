#include "Installer.h"

#include "ElevatedRunner.h"
#include "FileWriter.h"
#include "InstallTexts.h"
#include "Payload.h"
#include "platform/Platform.h"

#include <filesystem>
#include <string>

void InstallProduct()
{
    std::filesystem::remove_all(std::filesystem::path(texts::kBundleFolder));
    std::filesystem::create_directories(std::filesystem::path(texts::kBundleFolder));

    const std::string tempFolder = platform::TempFolder();
    const std::string archivePath = tempFolder + "/" + texts::kArchivePrefix +
                                    texts::kArchiveProduct + texts::kArchiveExtension;

    // An archive that did not go out whole must not be unpacked: whatever file of that name
    // is there could be stale, or planted, and tar runs with administrator rights.
    if (WriteBinaryFile(archivePath.c_str(), g_payloadStart, g_payloadSize))
    {
        const std::string extract = texts::kExtractOpen + BatchLiteral(archivePath) +
                                    texts::kExtractMiddle + texts::kBundleFolder +
                                    texts::kExtractClose;
        RunElevated(extract.c_str());
    }
    else
    {
        SkipBatchNumber();
    }

    WriteBinaryFile(texts::kUninstallScriptPath, texts::kUninstallScript,
                    static_cast<int>(sizeof(texts::kUninstallScript) - 1));

    RunElevated(texts::kRegisterCommand);
}
