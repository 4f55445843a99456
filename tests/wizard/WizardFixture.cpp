#include "WizardFixture.h"

#include <wx/app.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace
{

// The TMPDIR the process started with; each test points TMPDIR elsewhere while it runs.
const std::string& OriginalTmpdir()
{
    static const std::string original = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    return original;
}

} // namespace

void WizardFixture::SetUp()
{
    const std::string base = OriginalTmpdir().empty() ? "/tmp" : OriginalTmpdir();
    std::string pattern = base + "/wizard-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_scratch = pattern;
    m_tempFolder = m_scratch / "tmp";
    m_workFolder = m_scratch / "work";
    std::filesystem::create_directories(m_tempFolder);
    std::filesystem::create_directories(m_workFolder);
    setenv("TMPDIR", m_tempFolder.c_str(), 1);
    m_previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(m_workFolder);
}

void WizardFixture::TearDown()
{
    if (m_frame)
        m_frame->Destroy();
    RunIdle();
    std::filesystem::current_path(m_previousFolder);
    if (OriginalTmpdir().empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", OriginalTmpdir().c_str(), 1);
    // The unpacking runs detached and may still be writing; whatever it leaves is of no
    // interest once the test is over.
    std::error_code ignored;
    std::filesystem::remove_all(m_scratch, ignored);
}

MyFrame* WizardFixture::NewFrame(bool show)
{
    MyFrame* frame = new MyFrame;
    m_frame = frame;
    if (show)
    {
        frame->Show();
        RunIdle();
    }
    return frame;
}

void WizardFixture::RunIdle()
{
    // Yield processes the pending GTK and wx events and ends with one idle round, which
    // empties the deferred-deletion list.
    wxTheApp->Yield(false);
    wxTheApp->ProcessIdle();
}

void WizardFixture::Click(wxWindow* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}
