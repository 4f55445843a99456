#include "MyFrame.h"

#include <wx/checkbox.h>

// "Cancel" on page 1 gives 0, which closes the window.
void MyFrame::OnBtnBack(wxCommandEvent&)
{
    --m_page;
    ShowPage();
}

void MyFrame::OnBtnNext(wxCommandEvent&)
{
    switch (m_page)
    {
    case 1:
        // Without agreement the page is built again, now with the warning.
        m_agreed = m_chkAgree->GetValue();
        m_showAgreeWarning = !m_agreed;
        m_page += m_agreed ? 1 : 0;
        break;
    case 2:
        Install();
        ++m_page;
        break;
    case 3:
        ++m_page;
        break;
    default:
        break;
    }
    ShowPage();
}
