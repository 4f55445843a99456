#include "MyFrame.h"

#include "PageStyles.h"
#include "WindowIds.h"
#include "WizardTexts.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

using namespace page_styles;
namespace texts = wizard_texts;

// Says the product is installed whatever the installation did: it is built as soon as the
// installation routine returns, and that routine reports nothing.
void MyFrame::ShowFinishPage()
{
    const wxFont titleFont = PlainTitleFont();
    const wxFont bodyFont = BodyFont();
    const wxFont headingFont = HeadingFont();

    // Default size: the title takes exactly what "Thank You!" needs.
    m_title =
        new wxStaticText(m_panel, kIdStatic, texts::kThankYou, wxPoint(20, 10), wxDefaultSize, 0);
    SetStaticTextFont(m_title, titleFont);

    m_text1 = new wxStaticText(m_panel, kIdStatic, texts::kInstalled, wxPoint(20, 50),
                               wxSize(460, 40), 0);
    SetStaticTextFont(m_text1, bodyFont);

    m_text3 = new wxStaticText(m_panel, kIdStatic, texts::kDictionaryHeading, wxPoint(20, 130),
                               wxSize(460, 30), 0);
    SetStaticTextFont(m_text3, headingFont);

    // One line, however long the address.
    m_text2 = new wxStaticText(m_panel, kIdStatic, texts::kDictionaryAddressLine, wxPoint(20, 170),
                               wxSize(460, 30), 0);
    SetStaticTextFont(m_text2, bodyFont);

    m_text4 = new wxStaticText(m_panel, kIdStatic, texts::kDictionaryAdvert, wxPoint(20, 200),
                               wxSize(420, 30), 0);
    m_text4->Wrap(420);
    SetStaticTextFont(m_text4, bodyFont);

    m_btnLink = new wxButton(m_panel, kIdLink, texts::kOpenDictionary, wxPoint(115, 270),
                             wxSize(310, 30), 0);
    StyleButton(m_btnLink, bodyFont, g_white);

    m_btnBack =
        new wxButton(m_panel, kIdBack, texts::kBack, wxPoint(100, m_bottomY), wxSize(100, 30), 0);
    StyleButton(m_btnBack, bodyFont, g_white);

    m_btnNext =
        new wxButton(m_panel, kIdNext, texts::kClose, wxPoint(360, m_bottomY), wxSize(100, 30), 0);
    StyleButton(m_btnNext, bodyFont, g_white);
}
