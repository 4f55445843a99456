// The finish page's link button. wxGTK 3.2's wxLaunchDefaultBrowser runs "xdg-open <address>",
// found on PATH, without waiting for it: it fails, and logs its own record, only when no
// xdg-open can be started. The tests put a stand-in xdg-open first on PATH, or none at all.
#include "WizardFixture.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Keeps the error records instead of showing them in a dialog.
class CapturingLog : public wxLog
{
public:
    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            errors.push_back(msg);
    }
};

class DictionaryLink : public WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        m_bin = m_scratch / "bin";
        std::filesystem::create_directories(m_bin);
        m_arguments = m_scratch / "launcher-arguments";
        m_oldLog = wxLog::SetActiveTarget(&m_log);
        m_oldPath = getenv("PATH") ? getenv("PATH") : "";
    }

    void TearDown() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        wxLog::SetActiveTarget(m_oldLog);
        WizardFixture::TearDown();
    }

    // A stand-in xdg-open first on PATH: records its arguments and exits with the given code.
    void InstallLauncher(int exitCode)
    {
        const std::filesystem::path script = m_bin / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << m_arguments.string()
                              << ".part'\nmv '" << m_arguments.string() << ".part' '"
                              << m_arguments.string() << "'\nexit " << exitCode << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (m_bin.string() + ":/usr/bin:/bin").c_str(), 1);
    }

    // Nothing the launcher could start: PATH holds only an empty folder.
    void RemoveLaunchers()
    {
        setenv("PATH", m_bin.c_str(), 1);
        // Keep the launcher off its desktop-specific fallbacks.
        unsetenv("KDE_FULL_SESSION");
        unsetenv("XDG_CURRENT_DESKTOP");
    }

    MyFrame* FinishPage()
    {
        MyFrame* frame = NewFrame();
        FrameProbe probe(frame);
        probe.chkAgree()->SetValue(true);
        Click(probe.btnNext());
        Click(probe.btnNext());
        EXPECT_EQ(probe.page(), 3);
        return frame;
    }

    // The launcher may run detached; wait for its record, within a bound.
    std::string LauncherArguments()
    {
        for (int round = 0; round < 500 && !std::filesystem::exists(m_arguments); ++round)
        {
            wxTheApp->Yield(false);
            wxMilliSleep(10);
        }
        std::ifstream in(m_arguments);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_bin;
    std::filesystem::path m_arguments;
    CapturingLog m_log;
    wxLog* m_oldLog = nullptr;
    std::string m_oldPath;
};

} // namespace

// The launcher's exit code does not reach the toolkit, which does not wait for it: a browser
// that starts and then fails counts as opened as well.
TEST_F(DictionaryLink, StartedLauncherGetsTheAddressAndNothingIsLogged)
{
    MyFrame* frame = FinishPage();
    FrameProbe probe(frame);
    wxWindow* link = probe.btnLink();

    for (int exitCode : {0, 1})
    {
        SCOPED_TRACE(exitCode);
        InstallLauncher(exitCode);
        std::filesystem::remove(m_arguments);
        Click(link);
        wxLog::FlushActive();

        EXPECT_EQ(LauncherArguments(), DICTIONARY_URL "\n");
        EXPECT_TRUE(m_log.errors.empty()) << m_log.errors.front();
        EXPECT_EQ(probe.page(), 3);
        EXPECT_EQ(probe.btnLink(), link);
        EXPECT_TRUE(link->IsShown());
    }
}

TEST_F(DictionaryLink, FailedLaunchLogsTheLaunchersRecordThenOursOnEveryClick)
{
    MyFrame* frame = FinishPage();
    FrameProbe probe(frame);
    RemoveLaunchers();

    for (int click = 1; click <= 2; ++click)
    {
        SCOPED_TRACE(click);
        m_log.errors.clear();
        Click(probe.btnLink());
        wxLog::FlushActive();

        ASSERT_EQ(m_log.errors.size(), 2u);
        EXPECT_TRUE(m_log.errors[0].StartsWith("Failed to open URL \"" DICTIONARY_URL
                                               "\" in default browser."))
            << m_log.errors[0];
        EXPECT_EQ(m_log.errors[1], "Could not open URL \"" DICTIONARY_URL "\"");
        EXPECT_EQ(probe.page(), 3);
        EXPECT_NE(probe.btnLink(), nullptr);
    }
}
