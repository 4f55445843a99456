// The wizard's one window. It shows one page at a time on a single panel; the page number
// decides which, and at 0 or 4 the window closes instead.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

// The window's caption.
extern const wxString g_title;

class MyFrame : public wxFrame
{
public:
    MyFrame();
    virtual ~MyFrame();

    // Installs without showing anything, then closes the window.
    void SilentInstall();

private:
    void ShowPage();
    void ClearPage();
    void ShowWelcomePage();
    void ShowInstallPage();
    void ShowFinishPage();

    void OnBtnNext(wxCommandEvent& event);
    void OnBtnBack(wxCommandEvent& event);
    void OnBtnObUrl(wxCommandEvent& event);

    void Install();

    wxPanel* m_panel;
    int m_page;
    int m_bottomY;
    bool m_agreed;
    bool m_showAgreeWarning;

    // The controls of the page shown, null where that page has none. The panel owns them.
    wxCheckBox* m_chkAgree;
    wxButton* m_btnBack;
    wxButton* m_btnNext;
    wxButton* m_btnLink;
    wxStaticText* m_text1;
    wxStaticText* m_text2;
    wxStaticText* m_text3;
    wxStaticText* m_text4;
    wxStaticText* m_title;
    wxTextCtrl* m_licenseBox;

    // The window tests look inside through this class; the program itself never does.
    friend class FrameProbe;

    wxDECLARE_EVENT_TABLE();
};
