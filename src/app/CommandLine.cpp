#include "App.h"

#include <wx/cmdline.h>

namespace
{

const wxCmdLineEntryDesc kSwitches[] = {
    {wxCMD_LINE_SWITCH, "s", "silent", "disables the GUI", wxCMD_LINE_VAL_NONE,
     wxCMD_LINE_PARAM_OPTIONAL},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCmdLineParamType(0), 0}};

} // namespace

// The base entries (help, verbose) are left out on purpose: "-s" is the one switch, and
// only "-" starts a switch, also on Windows.
void MyApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.SetDesc(kSwitches);
    parser.SetSwitchChars("-");
}

bool MyApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    m_silent = parser.Found("s");
    return true;
}
