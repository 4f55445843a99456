// Builds each page of the wizard (and page 1 with its warning) on screen and saves the
// window's client area as PNG files, for a person to look at: wizard_screenshots <folder>.
#include "MyFrame.h"
#include "PixelGrab.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/init.h>
#include <wx/panel.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{

class ScreenshotApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void Click(wxWindow* parent, int id)
{
    wxWindow* button = parent->FindWindow(id);
    for (wxWindow* child : parent->GetChildren())
        if (child->GetId() == id && child->IsShown())
            button = child;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    wxTheApp->Yield(false);
    wxTheApp->ProcessIdle();
}

bool Save(wxWindow* frame, const std::filesystem::path& file)
{
    PaintNow(frame);
    wxWindow* panel = frame->GetChildren().GetFirst()->GetData();
    const bool saved = GrabClientArea(panel).SaveFile(file.string(), wxBITMAP_TYPE_PNG);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", file.c_str());
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: wizard_screenshots <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(folder);
    // Installing writes into the working folder and TMPDIR: keep that beside the pictures.
    const std::filesystem::path scratch = folder / "scratch";
    std::filesystem::create_directories(scratch / "tmp");
    setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
    std::filesystem::current_path(scratch);

    wxApp::SetInstance(new ScreenshotApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxInitAllImageHandlers();
    wxTheApp->CallOnInit();

    MyFrame* frame = new MyFrame;
    frame->Show();
    bool ok = Save(frame, folder / "page1.png");
    Click(frame, 6001); // "Next" without agreeing: page 1 again, with the warning
    ok = Save(frame, folder / "page1-warning.png") && ok;
    for (wxWindow* child : frame->GetChildren().GetFirst()->GetData()->GetChildren())
        if (auto* box = dynamic_cast<wxCheckBox*>(child); box && box->IsShown())
            box->SetValue(true);
    Click(frame, 6001);
    ok = Save(frame, folder / "page2.png") && ok;
    Click(frame, 6001); // "Install"
    ok = Save(frame, folder / "page3.png") && ok;

    frame->Destroy();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return ok ? 0 : 1;
}
