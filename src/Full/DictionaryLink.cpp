#include "MyFrame.h"

#include "WizardTexts.h"

#include <wx/log.h>
#include <wx/utils.h>

void MyFrame::OnBtnObUrl(wxCommandEvent&)
{
    // Built on the first click only: a run that never asks for the site never needs it.
    static const wxString address(wizard_texts::kDictionaryAddress);

    // The launcher logs its own failure first; ours follows and becomes the dialog's text.
    if (!wxLaunchDefaultBrowser(address, 0))
        wxLogError(wizard_texts::kCouldNotOpenUrl, address);
}
