#include "MyFrame.h"

#include "PageStyles.h"
#include "WindowIds.h"
#include "WizardTexts.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

using namespace page_styles;
namespace texts = wizard_texts;

// No title on this page: nothing above y = 50.
void MyFrame::ShowInstallPage()
{
    const wxFont bodyFont = BodyFont();

    // Wrapped in the default control font to 440, narrower than the text's 460: the body
    // font then widens the lines it made.
    m_text1 = new wxStaticText(m_panel, kIdStatic, texts::kShutDownNote, wxPoint(20, 50),
                               wxSize(460, 40), 0);
    m_text1->Wrap(440);
    SetStaticTextFont(m_text1, bodyFont);

    m_btnBack =
        new wxButton(m_panel, kIdBack, texts::kBack, wxPoint(100, m_bottomY), wxSize(100, 30), 0);
    StyleButton(m_btnBack, bodyFont, g_white);

    m_btnNext = new wxButton(m_panel, kIdNext, texts::kInstall, wxPoint(360, m_bottomY),
                             wxSize(100, 30), 0);
    StyleButton(m_btnNext, bodyFont, InstallYellow());
}
