#include "App.h"

#include "MyFrame.h"
#include "platform/Platform.h"

#include <wx/stdpaths.h>

wxIMPLEMENT_APP(MyApp);

bool MyApp::OnInit()
{
    // Parses the command line; a bad one has been reported already.
    if (!wxApp::OnInit())
        return false;

    if (!platform::IsElevated())
    {
        // The path goes over as UTF-8 so that the Windows side can hand ShellExecuteW a path
        // of any characters; a conversion to the ANSI code page would lose some. The new
        // start gets no arguments, the silent switch included.
        platform::StartProgramElevatedShown(
            wxStandardPaths::Get().GetExecutablePath().utf8_string());
        return false;
    }

    MyFrame* frame = new MyFrame;
    frame->Show(!m_silent);
    if (m_silent)
        frame->SilentInstall();
    return true;
}

int MyApp::OnRun()
{
    return wxApp::OnRun();
}

int MyApp::OnExit()
{
    CleanUp();
    return 0;
}
