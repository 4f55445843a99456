// The tests' view into MyFrame: its members and its private routines, as the program's own
// code sees them. MyFrame names this class its friend; nothing in the program uses it.
#pragma once

#include "MyFrame.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

class FrameProbe
{
public:
    explicit FrameProbe(MyFrame* frame) : m_frame(frame) {}

    wxPanel* panel() const { return m_frame->m_panel; }
    int& page() const { return m_frame->m_page; }
    int bottomY() const { return m_frame->m_bottomY; }
    bool& agreed() const { return m_frame->m_agreed; }
    bool& showAgreeWarning() const { return m_frame->m_showAgreeWarning; }

    wxCheckBox* chkAgree() const { return m_frame->m_chkAgree; }
    wxButton* btnBack() const { return m_frame->m_btnBack; }
    wxButton* btnNext() const { return m_frame->m_btnNext; }
    wxButton* btnLink() const { return m_frame->m_btnLink; }
    wxStaticText* text1() const { return m_frame->m_text1; }
    wxStaticText* text2() const { return m_frame->m_text2; }
    wxStaticText* text3() const { return m_frame->m_text3; }
    wxStaticText* text4() const { return m_frame->m_text4; }
    wxStaticText* title() const { return m_frame->m_title; }
    wxTextCtrl* licenseBox() const { return m_frame->m_licenseBox; }

    // All ten page-control members, null or not, in declaration order.
    std::vector<wxWindow*> pageMembers() const
    {
        return {chkAgree(), btnBack(), btnNext(), btnLink(), text1(),
                text2(),    text3(),   text4(),   title(),   licenseBox()};
    }

    void ShowPage() const { m_frame->ShowPage(); }
    void ClearPage() const { m_frame->ClearPage(); }

private:
    MyFrame* m_frame;
};
