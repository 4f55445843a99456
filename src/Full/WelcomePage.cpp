/*
 * Builds page 1 on the frame's panel: the title, the welcome text, the read-only licence box, the
 * must-agree warning when asked for, the check box, and Cancel and Next. Each control is kept in
 * its member so that ClearPage can remove it on the next page change.
 */
#include "MyFrame.h"

#include "PageStyles.h"
#include "WindowIds.h"
#include "WizardTexts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace page_styles;
namespace texts = wizard_texts;

void MyFrame::ShowWelcomePage()
{
    const wxFont titleFont = BoldTitleFont();
    const wxFont bodyFont = BodyFont();
    // The warning and check box sit one row above the buttons: with m_bottomY at 390, agreeY is
    // 355.
    const int agreeY = m_bottomY - 35;

    m_title = new wxStaticText(m_panel, kIdStatic, texts::kWelcomeTitle, wxPoint(20, 10),
                               wxSize(520, 30), 0);
    SetStaticTextFont(m_title, titleFont);

    // Wrapped in the default control font, before the body font: the breaks stay where they
    // fall in that font.
    m_text1 = new wxStaticText(m_panel, kIdStatic, texts::kWelcomeText, wxPoint(20, 50),
                               wxSize(520, 40), 0);
    m_text1->Wrap(420);
    SetStaticTextFont(m_text1, bodyFont);

    // No horizontal scrolling: the box wraps each long paragraph at its own width.
    m_licenseBox = new wxTextCtrl(m_panel, kIdStatic, texts::kAgreement, wxPoint(20, 90),
                                  wxSize(504, 250), wxTE_RICH | wxTE_MULTILINE | wxTE_READONLY);
    m_licenseBox->SetBackgroundColour(LicenceBoxWhite());

    // Set only by a Next click without the tick; the red line then shares the check box's row, to
    // its left.
    if (m_showAgreeWarning)
    {
        m_text2 = new wxStaticText(m_panel, kIdStatic, texts::kMustAgree, wxPoint(20, agreeY),
                                   wxSize(360, 20), 0);
        m_text2->SetForegroundColour(WarningRed());
        SetStaticTextFont(m_text2, bodyFont);
    }

    m_chkAgree =
        new wxCheckBox(m_panel, kIdAgree, texts::kAgree, wxPoint(390, agreeY), wxSize(100, 20), 0);
    // Restores the last tick, so a page rebuilt to show the warning, or reached by Back, keeps the
    // box as it was.
    m_chkAgree->SetValue(m_agreed);
    m_chkAgree->SetFont(bodyFont);

    m_btnBack =
        new wxButton(m_panel, kIdBack, texts::kCancel, wxPoint(100, m_bottomY), wxSize(100, 30), 0);
    StyleButton(m_btnBack, bodyFont, g_white);

    m_btnNext =
        new wxButton(m_panel, kIdNext, texts::kNext, wxPoint(360, m_bottomY), wxSize(100, 30), 0);
    StyleButton(m_btnNext, bodyFont, g_white);
}
