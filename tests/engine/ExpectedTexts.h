// What the installation must write and run, typed out here on purpose rather than taken from
// the engine's own text table: a test that compared the engine with itself would prove nothing.
#pragma once

#include <string>

namespace expected
{

inline const std::string kBundleFolder =
    R"(C:\Program Files\Common Files\VST3\Velvetorrent_2_DEMO.vst3)";

inline const std::string kUninstallScriptPath =
    R"(C:\Program Files\Common Files\VST3\Velvetorrent_2_DEMO.vst3\uninstall.bat)";

inline const std::string kArchiveName = "temp_reedforge_Velvetorrent_2_DEMO.tar";

inline const std::string kUninstallScript =
    R"(REG DELETE "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2" /f)"
    "\n"
    R"(@RD /S /Q "C:\Program Files\Common Files\VST3\Velvetorrent_2_DEMO.vst3")";

inline const std::string kRegisterCommand =
    R"( REG ADD "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2" /t REG_SZ /v DisplayName /d "Reed Forge Velvetorrent DEMO 2" /f & REG ADD "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2" /t REG_SZ /v  InstallLocation /d "C:\Program Files\Common Files\VST3\Velvetorrent_2_DEMO.vst3" /f & REG ADD "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2" /t REG_SZ /v  UninstallString /d "\"C:\Program Files\Common Files\VST3\Velvetorrent_2_DEMO.vst3\uninstall.bat\"" /f & REG ADD "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2" /t REG_SZ /v  Publisher /d "Reed Forge" /f & REG ADD "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2" /t REG_SZ /v  DisplayVersion /d "2.0.1" /f)";

inline const std::string kUninstallKey =
    R"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2)";

// The extraction command for a given temporary folder.
inline std::string ExtractCommand(const std::string& tempFolder)
{
    return "tar -xf \"" + tempFolder + "/" + kArchiveName + "\" -C \"" + kBundleFolder + "\"";
}

} // namespace expected
