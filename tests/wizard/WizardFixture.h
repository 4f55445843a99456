// What every window test shares: its own scratch folder (the working folder and TMPDIR, since
// installing writes into both), a MyFrame to drive, and clicks that go through the frame's
// event table as a user's would.
#pragma once

#include "FrameProbe.h"
#include "MyFrame.h"

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/weakref.h>

#include <filesystem>
#include <ostream>

class WizardFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new MyFrame, shown unless asked otherwise; the fixture destroys it if the test did not.
    MyFrame* NewFrame(bool show = true);

    // Lets the toolkit do what it does between events: paint, lay out, and delete what waits
    // for deletion.
    static void RunIdle();

    // A click on the button as the user makes it: the event starts at the button and finds
    // its handler through the frame's event table.
    static void Click(wxWindow* button);

    std::filesystem::path m_scratch;
    std::filesystem::path m_tempFolder;
    std::filesystem::path m_workFolder;
    wxWeakRef<MyFrame> m_frame;

private:
    std::filesystem::path m_previousFolder;
};

// Readable failure messages for the toolkit's value types.
inline void PrintTo(const wxSize& size, std::ostream* out)
{
    *out << size.x << "x" << size.y;
}
inline void PrintTo(const wxPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const wxRect& rect, std::ostream* out)
{
    *out << "(" << rect.x << ", " << rect.y << ") " << rect.width << "x" << rect.height;
}
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << colour.GetAsString(wxC2S_CSS_SYNTAX);
}
