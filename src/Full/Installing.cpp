#include "MyFrame.h"

#include "install/Installer.h"

void MyFrame::Install()
{
    InstallProduct();
}

void MyFrame::SilentInstall()
{
    ClearPage();
    Install();
    // Not forced: the default close handling destroys the window once the loop is idle.
    Close(false);
}
