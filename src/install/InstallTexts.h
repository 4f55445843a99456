// Every fixed text of the installation, byte for byte. The command texts are read by the
// Windows command interpreter, "tar" and "REG": change nothing here without checking them
// against those programs.
#pragma once

namespace texts
{

inline constexpr char kBundleFolder[] =
    "C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3";

// Kept as a text of its own rather than joined from the bundle folder.
inline constexpr char kUninstallScriptPath[] =
    "C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3\\uninstall.bat";

// Archive file name in the temporary folder: prefix, product, extension.
inline constexpr char kArchivePrefix[] = "temp_reedforge_";
inline constexpr char kArchiveProduct[] = "Velvetorrent_2_DEMO";
inline constexpr char kArchiveExtension[] = ".tar";

// tar -xf "<archive>" -C "<bundle folder>"
inline constexpr char kExtractOpen[] = "tar -xf \"";
inline constexpr char kExtractMiddle[] = "\" -C \"";
inline constexpr char kExtractClose[] = "\"";

// Two lines joined by a single line feed, nothing after the second.
inline constexpr char kUninstallScript[] =
    "REG DELETE \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Reed Forge Velvetorrent DEMO 2\" /f\n"
    "@RD /S /Q \"C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3\"";

// Five REG ADD commands on one line. The leading blank and the doubled blanks after four of
// the "/v" switches are part of the text.
inline constexpr char kRegisterCommand[] =
    " REG ADD \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Reed Forge Velvetorrent DEMO 2\" /t REG_SZ /v DisplayName /d \"Reed Forge Velvetorrent DEMO 2\" /f"
    " & REG ADD \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Reed Forge Velvetorrent DEMO 2\" /t REG_SZ /v  InstallLocation /d \"C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3\" /f"
    " & REG ADD \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Reed Forge Velvetorrent DEMO 2\" /t REG_SZ /v  UninstallString /d \"\\\"C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3\\uninstall.bat\\\"\" /f"
    " & REG ADD \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Reed Forge Velvetorrent DEMO 2\" /t REG_SZ /v  Publisher /d \"Reed Forge\" /f"
    " & REG ADD \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Reed Forge Velvetorrent DEMO 2\" /t REG_SZ /v  DisplayVersion /d \"2.0.1\" /f";

static_assert(sizeof(kBundleFolder) - 1 == 59);
static_assert(sizeof(kUninstallScriptPath) - 1 == 73);
static_assert(sizeof(kUninstallScript) - 1 == 189);
static_assert(sizeof(kRegisterCommand) - 1 == 932);

} // namespace texts
