// The smallest wxGTK program that goes the way "setup -s" goes: create a frame, never show
// it, close it from OnInit, and let the main loop end once the frame is gone. Timing it beside
// setup tells what the toolkit costs and what the installation adds.
#include <wx/wx.h>

class HiddenFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxFrame* frame =
            new wxFrame(nullptr, wxID_ANY, "hidden", wxDefaultPosition, wxSize(560, 480));
        frame->Show(false);
        frame->Close(false);
        return true;
    }
};

wxIMPLEMENT_APP(HiddenFrameApp);
