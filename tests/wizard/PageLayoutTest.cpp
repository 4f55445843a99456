// What each page holds: which members are set and which are null, and for every control its
// kind, identifier, label, place, size, font and colours. The labels are typed out here rather
// than taken from WizardTexts.h, so that a slip in that header shows; the dictionary address
// comes from the build's setting, like the program's.
#include "PageStyles.h"
#include "WizardFixture.h"
#include "WizardTexts.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Member = std::function<wxWindow*(const FrameProbe&)>;

// One control a page must show: get fetches the live window through the probe, member names it in
// failure traces, and each remaining field is compared with that window in
// HoldsExactlyItsControlsWithTheirLooks.
struct ExpectedControl
{
    const char* member;
    Member get;
    int id;
    wxString label;
    wxPoint position;
    wxSize size;
    bool staticText; // grows to fit its label; the rest keep their size exactly
    int pointSize;   // 0: the toolkit's default font, untouched
    wxFontFamily family;
    wxFontWeight weight;
    // An empty optional skips that colour check, so only colours a page sets on purpose are
    // compared.
    std::optional<wxColour> background;
    std::optional<wxColour> foreground;
};

// One parameter of the PageLayout suite: reach drives a fresh frame from page one to the page
// under test, and controls lists every member that page must set.
struct PageCase
{
    const char* name;
    std::function<void(WizardFixture&, MyFrame*)> reach;
    std::vector<ExpectedControl> controls;
};

const wxColour kWhite(255, 255, 255, 255);
const wxColour kYellow(255, 236, 128, 255);
const wxColour kRed(255, 0, 0, 255);

// Expands to two initialisers, the member's name as a string and a lambda calling the FrameProbe
// accessor of that name, so the name in a trace and the member fetched cannot drift apart.
#define MEMBER(name)                                                                               \
#name, [](const FrameProbe& p) -> wxWindow* { return p.name(); }

// Titles grow to fit their label and set no colours; the size is only a lower bound, so the finish
// page's {-1, -1} accepts any size.
ExpectedControl Title(const wchar_t* text, wxPoint at, wxSize size, int points, wxFontFamily family,
                      wxFontWeight weight)
{
    return {MEMBER(title), 5999, text, at, size, true, points, family, weight, {}, {}};
}

// Body text is 11-point Swiss at normal weight with no colour checks; a caller that needs a colour
// sets it on the result, as the warning does.
ExpectedControl Body(const char* member, Member get, const wchar_t* text, wxPoint at, wxSize size)
{
    return {member, get, 5999, text, at, size, true, 11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL,
            {},     {}};
}

// Buttons must keep their exact size, and their background is always compared.
ExpectedControl Button(const char* member, Member get, int id, const wchar_t* text, wxPoint at,
                       wxSize size, wxColour background)
{
    return {member,     get, id, text, at, size, false, 11, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL,
            background, {}};
}

// The agreement as it stands in the file the build compiles in, read here byte for byte.
wxString AgreementFile()
{
    // Binary mode keeps line endings as they are in the file, so the licence box's value must
    // match these bytes decoded as UTF-8; a file that cannot be opened gives an empty text.
    std::ifstream in(AGREEMENT_FILE, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return wxString::FromUTF8(text);
}

// Page one without the warning has six controls; the warning adds text2 as a seventh, so the two
// welcome cases differ in the panel's child count.
std::vector<ExpectedControl> WelcomeControls(bool warning)
{
    std::vector<ExpectedControl> controls = {
        Title(L"Welcome!", {20, 10}, {520, 30}, 20, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD),
        Body(
            MEMBER(text1),
            L"This is the Reed Forge setup wizard for Velvetorrent DEMO 2. This program will guide you through the software installation process.",
            {20, 50}, {520, 40}),
        {MEMBER(licenseBox),
         5999,
         AgreementFile(),
         {20, 90},
         {504, 250},
         false,
         0,
         wxFONTFAMILY_DEFAULT,
         wxFONTWEIGHT_NORMAL,
         kWhite,
         {}},
        {MEMBER(chkAgree),
         6002,
         L"I agree.",
         {390, 355},
         {100, 20},
         false,
         11,
         wxFONTFAMILY_SWISS,
         wxFONTWEIGHT_NORMAL,
         {},
         {}},
        Button(MEMBER(btnBack), 6000, L"Cancel", {100, 390}, {100, 30}, kWhite),
        Button(MEMBER(btnNext), 6001, L"Next", {360, 390}, {100, 30}, kWhite),
    };
    if (warning)
    {
        ExpectedControl red =
            Body(MEMBER(text2), L"You must agree to the license terms in order to proceed.",
                 {20, 355}, {360, 20});
        // Body leaves foreground empty, so the red is set here, and only this control's foreground
        // is then checked.
        red.foreground = kRed;
        controls.push_back(red);
    }
    return controls;
}

// Page two has no title and holds three controls; Install alone has the yellow background instead
// of white.
std::vector<ExpectedControl> InstallControls()
{
    return {
        Body(
            MEMBER(text1),
            L"Please shut down any audio-related programs before proceeding. They will sometimes interfere with the installation.",
            {20, 50}, {460, 40}),
        Button(MEMBER(btnBack), 6000, L"Back", {100, 390}, {100, 30}, kWhite),
        Button(MEMBER(btnNext), 6001, L"Install", {360, 390}, {100, 30}, kYellow),
    };
}

// Eight controls; text3 is a heading written out by hand because it is larger, Roman and bold,
// unlike Body.
std::vector<ExpectedControl> FinishControls()
{
    return {
        Title(L"Thank You!", {20, 10}, {-1, -1}, 20, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL),
        Body(MEMBER(text1), L"Velvetorrent DEMO 2 has been installed.", {20, 50}, {460, 40}),
        {MEMBER(text3),
         5999,
         L"The Oxbowlark Dictionary",
         {20, 130},
         {460, 30},
         true,
         17,
         wxFONTFAMILY_ROMAN,
         wxFONTWEIGHT_BOLD,
         {},
         {}},
        Body(MEMBER(text2), L"We also run the Oxbowlark Dictionary (" DICTIONARY_URL_SHOWN L").",
             {20, 170}, {460, 30}),
        // Its wording is the build's own; BuildTexts below checks its form.
        Body(MEMBER(text4), wizard_texts::kDictionaryAdvert, {20, 200}, {420, 30}),
        Button(MEMBER(btnLink), 6004, L"Open Oxbowlark in web browser", {115, 270}, {310, 30},
               kWhite),
        Button(MEMBER(btnBack), 6000, L"Back", {100, 390}, {100, 30}, kWhite),
        Button(MEMBER(btnNext), 6001, L"Close", {360, 390}, {100, 30}, kWhite),
    };
}

// Ticks the box, then hands a button event carrying Next's identifier to the button itself; as a
// command event it travels up to the frame's handler. The fixture argument is not used.
void AgreeAndNext(WizardFixture&, MyFrame* frame)
{
    FrameProbe probe(frame);
    probe.chkAgree()->SetValue(true);
    wxCommandEvent click(wxEVT_BUTTON, 6001);
    click.SetEventObject(probe.btnNext());
    probe.btnNext()->ProcessWindowEvent(click);
}

// The same click without ticking: on page one it brings the warning, and on page two it installs
// and moves on.
void PressNext(WizardFixture&, MyFrame* frame)
{
    FrameProbe probe(frame);
    wxCommandEvent click(wxEVT_BUTTON, 6001);
    click.SetEventObject(probe.btnNext());
    probe.btnNext()->ProcessWindowEvent(click);
}

// The lists are built during static initialisation, so the agreement file is read once, before any
// test runs; finish reaches page three by agreeing and then pressing Install.
const PageCase kPages[] = {
    {"welcome", [](WizardFixture&, MyFrame*) {}, WelcomeControls(false)},
    {"welcome_with_warning", PressNext, WelcomeControls(true)},
    {"install", AgreeAndNext, InstallControls()},
    {"finish",
     [](WizardFixture& f, MyFrame* frame)
     {
         AgreeAndNext(f, frame);
         PressNext(f, frame);
     },
     FinishControls()},
};

// Used both as the parameterised suite and as a plain fixture by the TEST_F cases below.
class PageLayout : public WizardFixture, public ::testing::WithParamInterface<PageCase>
{
};

// A text control's value is returned untouched, keeping the agreement's own newlines, while line
// breaks in any other label become blanks so a wrapped label matches its one-line text.
wxString Unwrapped(const wxWindow* control)
{
    wxString label = control->GetLabel();
    if (auto* box = dynamic_cast<const wxTextCtrl*>(control))
        return box->GetValue();
    label.Replace("\n", " ");
    return label;
}

// Lets googletest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

TEST_P(PageLayout, HoldsExactlyItsControlsWithTheirLooks)
{
    const PageCase& page = GetParam();
    MyFrame* frame = NewFrame();
    // RunIdle lets the deferred deletion remove the previous page's controls; without it the
    // panel's child count below would include them.
    page.reach(*this, frame);
    RunIdle();
    FrameProbe probe(frame);

    // Exactly the listed members are set; every other page-control member is null.
    std::vector<wxWindow*> expectedSet;
    for (const ExpectedControl& c : page.controls)
        expectedSet.push_back(c.get(probe));
    // Only one direction is checked here: every set member must be listed. That each listed member
    // is set is asserted per control below.
    for (wxWindow* member : probe.pageMembers())
    {
        if (member != nullptr)
        {
            EXPECT_NE(std::find(expectedSet.begin(), expectedSet.end(), member), expectedSet.end())
                << "a member the page does not use is set: " << member->GetLabel();
        }
    }

    // Nothing else is left on the panel once the old page's controls have gone.
    EXPECT_EQ(probe.panel()->GetChildren().size(), page.controls.size());

    for (const ExpectedControl& c : page.controls)
    {
        SCOPED_TRACE(c.member);
        wxWindow* control = c.get(probe);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetParent(), probe.panel());
        EXPECT_TRUE(control->IsShown());
        EXPECT_EQ(control->GetId(), c.id);
        EXPECT_EQ(Unwrapped(control), c.label);
        EXPECT_EQ(control->GetPosition(), c.position);
        // Static text may grow past its laid-out size, so it is held only to a minimum; every
        // other control must match exactly.
        if (c.staticText)
        {
            EXPECT_GE(control->GetSize().x, c.size.x);
            EXPECT_GE(control->GetSize().y, c.size.y);
        }
        else
        {
            EXPECT_EQ(control->GetSize(), c.size);
        }

        const wxFont font = control->GetFont();
        // Compared with the control's own default attributes, so the check holds whatever font the
        // toolkit's theme supplies.
        if (c.pointSize == 0)
        {
            EXPECT_EQ(font, control->GetDefaultAttributes().font);
        }
        else
        {
            EXPECT_EQ(font.GetPointSize(), c.pointSize);
            EXPECT_EQ(font.GetFamily(), c.family);
            EXPECT_EQ(font.GetWeight(), c.weight);
            EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
            EXPECT_FALSE(font.GetUnderlined());
        }
        if (c.background)
        {
            EXPECT_EQ(control->GetBackgroundColour(), *c.background);
        }
        if (c.foreground)
        {
            EXPECT_EQ(control->GetForegroundColour(), *c.foreground);
        }
    }
}

// The name lambda gives each instance its case name, so a failure reads
// Pages/PageLayout.HoldsExactlyItsControlsWithTheirLooks/finish, for example.
INSTANTIATE_TEST_SUITE_P(Pages, PageLayout, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageLayout, FreshWindowIsHiddenOnPageOneWithItsCaptionAndSize)
{
    // false keeps the frame hidden, which the first expectation checks.
    MyFrame* frame = NewFrame(false);
    FrameProbe probe(frame);
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(probe.page(), 1);
    EXPECT_EQ(probe.bottomY(), 390);
    EXPECT_FALSE(probe.agreed());
    EXPECT_FALSE(probe.showAgreeWarning());
    EXPECT_FALSE(probe.chkAgree()->GetValue());
    EXPECT_EQ(probe.text2(), nullptr);
    EXPECT_EQ(frame->GetTitle(), "Reed Forge Velvetorrent DEMO 2 Installation Wizard");
    EXPECT_EQ(frame->GetId(), 5999);
    EXPECT_EQ(probe.panel()->GetId(), 5999);
    EXPECT_EQ(frame->GetSize(), wxSize(560, 480));
    // Masking with the default style requires all of its bits while still allowing extra flags.
    EXPECT_EQ(frame->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE, long(wxDEFAULT_FRAME_STYLE));
    EXPECT_EQ(g_white, wxColour(255, 255, 255, 255));
}

// The frame is resizable but nothing lays the page out again: the panel follows the client
// area, and every control stays where and as large as it was.
TEST_F(PageLayout, ResizingMovesNoControl)
{
    MyFrame* frame = NewFrame();
    wxPanel* panel = FrameProbe(frame).panel();
    std::vector<std::pair<wxWindow*, wxRect>> before;
    for (wxWindow* control : panel->GetChildren())
        before.emplace_back(control, control->GetRect());
    ASSERT_FALSE(before.empty());

    for (const wxSize& size : {wxSize(800, 640), wxSize(300, 200)})
    {
        frame->SetSize(size);
        RunIdle();
        // The panel tracks the client area in both directions, growing to 800 by 640 and shrinking
        // to 300 by 200, while the controls' rectangles stay fixed.
        EXPECT_EQ(panel->GetSize(), frame->GetClientSize());
        for (const auto& [control, rect] : before)
            EXPECT_EQ(control->GetRect(), rect) << control->GetLabel();
    }
}

TEST_F(PageLayout, LicenceBoxIsReadOnlyRichAndMultiLine)
{
    MyFrame* frame = NewFrame();
    wxTextCtrl* box = FrameProbe(frame).licenseBox();
    EXPECT_FALSE(box->IsEditable());
    EXPECT_TRUE(box->IsMultiLine());
    EXPECT_TRUE(box->HasFlag(wxTE_RICH));
    EXPECT_FALSE(box->HasFlag(wxHSCROLL));
}

// The texts the build supplies itself must keep the shape the pages were laid out for.
TEST(BuildTexts, AgreementKeepsItsForm)
{
    const std::wstring text = wizard_texts::kAgreement;
    EXPECT_EQ(text.size(), 2904u);
    ASSERT_EQ(text.back(), L'\n');
    EXPECT_EQ(text.find(L'\r'), std::wstring::npos);

    std::vector<std::wstring> lines;
    // Splits at each newline; since the text is asserted to end with one, every find inside the
    // loop succeeds, and the final start equals size, so no empty last line is produced.
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = text.find(L'\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 35u);

    size_t empty = 0, longest = 0, headings = 0, trailingBlank = 0;
    for (const std::wstring& line : lines)
    {
        for (wchar_t c : line)
            EXPECT_LT(unsigned(c), 128u);
        empty += line.empty();
        longest = std::max(longest, line.size());
        trailingBlank += !line.empty() && line.back() == L' ';
        // A line counts as capitals when upper-casing changes nothing, so digits and punctuation
        // do not spoil it; a heading is such a line that ends in a colon.
        const bool capitals = !line.empty() && wxString(line).Upper() == wxString(line);
        headings += capitals && line.back() == L':';
    }
    EXPECT_EQ(empty, 12u);
    EXPECT_EQ(longest, 418u);
    EXPECT_EQ(headings, 7u);
    EXPECT_GT(trailingBlank, 0u);
    EXPECT_EQ(wxString(lines[0]).Upper(), wxString(lines[0]));
    EXPECT_TRUE(lines[3].empty()); // after the date line

    // The list: a paragraph ending with a colon, an empty line, two numbered items indented
    // by four blanks, an empty line.
    size_t item = 0;
    // rfind from position 0 tests for a prefix; if no line starts with the first item, item
    // reaches lines.size() and the ASSERT below stops the test.
    while (item < lines.size() && lines[item].rfind(L"    1) ", 0) != 0)
        ++item;
    ASSERT_LT(item + 2, lines.size());
    EXPECT_EQ(lines[item - 2].back(), L':');
    EXPECT_TRUE(lines[item - 1].empty());
    EXPECT_EQ(lines[item + 1].rfind(L"    2) ", 0), 0u);
    EXPECT_TRUE(lines[item + 2].empty());
    EXPECT_FALSE(lines.back().empty()); // no empty line after the last paragraph
}

TEST(BuildTexts, AdvertAndAddresses)
{
    const std::wstring advert = wizard_texts::kDictionaryAdvert;
    EXPECT_EQ(advert.size(), 162u);
    // Exactly two full stops, the last ending the text, and no newline, so the advert stays a
    // single line on the finish page.
    EXPECT_EQ(std::count(advert.begin(), advert.end(), L'.'), 2);
    EXPECT_EQ(advert.back(), L'.');
    EXPECT_EQ(advert.find(L'\n'), std::wstring::npos);

    const wxString opened = wizard_texts::kDictionaryAddress;
    const wxString shown = DICTIONARY_URL_SHOWN;
    EXPECT_EQ(opened, DICTIONARY_URL);
    EXPECT_TRUE(opened.StartsWith("https://"));
    EXPECT_EQ(opened.find('/', 8), wxString::npos) << "host name only";
    EXPECT_NE(opened, shown);
    // The shown and opened addresses must differ, yet only in letter case.
    EXPECT_EQ(opened.Lower(), shown.Lower());
}
