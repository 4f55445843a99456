REG DELETE "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2" /f
@RD /S /Q "C:\Program Files\Common Files\VST3\Velvetorrent_2_DEMO.vst3"