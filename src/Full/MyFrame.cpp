#include "MyFrame.h"

#include "WindowIds.h"
#include "WizardTexts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString g_title(wizard_texts::kWindowTitle);

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_BUTTON(kIdBack, MyFrame::OnBtnBack)
    EVT_BUTTON(kIdNext, MyFrame::OnBtnNext)
    EVT_BUTTON(kIdLink, MyFrame::OnBtnObUrl)
wxEND_EVENT_TABLE()

MyFrame::MyFrame()
    : wxFrame(nullptr, kIdStatic, g_title, wxDefaultPosition, wxSize(560, 480),
              wxDEFAULT_FRAME_STYLE, wxFrameNameStr),
      m_panel(nullptr), m_page(0), m_bottomY(390), m_agreed(false), m_showAgreeWarning(false),
      m_chkAgree(nullptr), m_btnBack(nullptr), m_btnNext(nullptr), m_btnLink(nullptr),
      m_text1(nullptr), m_text2(nullptr), m_text3(nullptr), m_text4(nullptr), m_title(nullptr),
      m_licenseBox(nullptr)
{
    m_panel = new wxPanel(this, kIdStatic, wxDefaultPosition, wxDefaultSize,
                          wxTAB_TRAVERSAL | wxNO_BORDER, wxPanelNameStr);
    m_page = 1;
    ShowPage();
}

MyFrame::~MyFrame()
{
    ClearPage();
    // Takes along any page control still waiting for its deferred deletion: a window
    // destroyed early takes itself off that list, so nothing is deleted twice.
    delete m_panel;
}

void MyFrame::ShowPage()
{
    ClearPage();
    switch (m_page)
    {
    case 1:
        ShowWelcomePage();
        break;
    case 2:
        ShowInstallPage();
        break;
    case 3:
        ShowFinishPage();
        break;
    case 0:
    case 4:
        Close(false);
        break;
    default:
        break;
    }
}

namespace
{

// Page changes run inside the click of a button of the page being removed, so the control
// must outlive this event: it vanishes now and is deleted once the application is idle.
//
// Until then it must no longer pass for a control of the page:
// - wxMSW paints a coloured (owner-drawn) button for whichever child of the panel first has
//   the button's identifier; a hidden old "Next" would take the new button's paint, and the
//   new page would show blank buttons until the pointer passed over them. So the old control
//   gives up its identifier.
// - Events queued for it are dropped, as its destructor would drop them: the rich licence box
//   queues a call for itself when it is created, and on the silent path that call would still
//   be pending when the main loop starts. wxMSW's loop handles a pending event and then waits
//   for a window message, which never comes to a hidden window: the idle time that deletes the
//   closed window, and so ends the program, would never come. (Taking the control off the
//   application's list first matters: a handler listed there without events stalls the loop.)
template <typename Control> void RemoveLater(Control*& control)
{
    if (control == nullptr)
        return;
    control->Hide();
    control->SetId(wxID_NONE);
    wxTheApp->RemovePendingEventHandler(control);
    control->DeletePendingEvents();
    wxTheApp->ScheduleForDestruction(control);
    control = nullptr;
}

} // namespace

void MyFrame::ClearPage()
{
    RemoveLater(m_btnBack);
    RemoveLater(m_btnNext);
    RemoveLater(m_btnLink);
    RemoveLater(m_text1);
    RemoveLater(m_text2);
    RemoveLater(m_text3);
    RemoveLater(m_text4);
    RemoveLater(m_title);
    RemoveLater(m_chkAgree);
    RemoveLater(m_licenseBox);
}
