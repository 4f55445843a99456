// The application object: reads the command line, makes sure the program runs elevated,
// and then either shows the wizard or installs silently.
#pragma once

#include <wx/app.h>

class MyApp : public wxApp
{
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    bool m_silent; // set by OnCmdLineParsed before anything reads it
};

wxDECLARE_APP(MyApp);
