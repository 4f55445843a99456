// Starts wxWidgets with a bare test application (MyApp and its entry point belong to the
// setup program alone) and runs the window tests inside it.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{

class TestApp : public wxApp
{
public:
    // No command line to parse: the arguments are GoogleTest's.
    bool OnInit() override { return true; }
};

// A failed wx assertion would open a modal dialog and stall the run; make it a test failure.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion in " << func << ": " << cond << " " << msg;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "wxWidgets did not start: no X display?\n");
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    // Errors go to stderr instead of a modal log dialog; tests that look at the log install
    // their own target.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();

    const int result = RUN_ALL_TESTS();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
