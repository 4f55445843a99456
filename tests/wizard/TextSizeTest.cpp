// The size rule of static texts, checked against what the X server shows: each text ends at
// the larger of its creation size and what its label needs in its font (exactly what the
// label needs when created with the default size), and none of its ink is cut off.
#include "PixelGrab.h"
#include "WizardFixture.h"

#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

struct TextCase
{
    const char* name;
    int clicksToReach; // "Next" presses from a fresh window; the box is ticked before the second
    bool warning;
    std::function<wxStaticText*(const FrameProbe&)> get;
    wxSize created;              // -1: the default size
    bool mayRunOffRight = false; // one line however long the build's address is
};

#define TEXT(name) [](const FrameProbe& p) { return p.name(); }

const TextCase kTexts[] = {
    {"welcome_title", 0, false, TEXT(title), {520, 30}},
    {"welcome_text", 0, false, TEXT(text1), {520, 40}},
    {"must_agree_warning", 1, true, TEXT(text2), {360, 20}},
    {"shut_down_note", 2, false, TEXT(text1), {460, 40}},
    {"thank_you", 3, false, TEXT(title), {-1, -1}},
    {"installed", 3, false, TEXT(text1), {460, 40}},
    {"dictionary_heading", 3, false, TEXT(text3), {460, 30}},
    {"dictionary_address", 3, false, TEXT(text2), {460, 30}, true},
    {"dictionary_advert", 3, false, TEXT(text4), {420, 30}},
};

class TextSize : public WizardFixture, public ::testing::WithParamInterface<TextCase>
{
protected:
    wxStaticText* Reach(const TextCase& c)
    {
        MyFrame* frame = NewFrame();
        FrameProbe probe(frame);
        for (int click = 0; click < c.clicksToReach; ++click)
        {
            if (click == 1)
                probe.chkAgree()->SetValue(true);
            Click(probe.btnNext());
        }
        RunIdle();
        return c.get(probe);
    }
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

TEST_P(TextSize, EndsAtTheLargerOfCreationSizeAndWhatItsLabelNeeds)
{
    const TextCase& c = GetParam();
    wxStaticText* text = Reach(c);
    ASSERT_NE(text, nullptr);
    PaintNow(text->GetParent());

    // Asked again now that the font has reached the widget, GTK measures the label in it;
    // the toolkit then applies the creation size as the minimum.
    text->InvalidateBestSize();
    const wxSize best = text->GetBestSize();
    EXPECT_EQ(text->GetSize(), best);
    if (c.created == wxDefaultSize)
    {
        EXPECT_EQ(text->GetMinSize(), wxDefaultSize);
    }
    else
    {
        EXPECT_GE(text->GetSize().x, c.created.x);
        EXPECT_GE(text->GetSize().y, c.created.y);
    }
}

// Grabs the text as drawn, with the page's other controls out of the way, and compares its
// ink with the same label drawn unclipped in the same font. A text sized for the wrong font
// loses its last words or lines, which shows as a narrower or shorter ink.
TEST_P(TextSize, ShowsAllOfItsInk)
{
    const TextCase& c = GetParam();
    wxStaticText* text = Reach(c);
    ASSERT_NE(text, nullptr);
    for (wxWindow* sibling : text->GetParent()->GetChildren())
        if (sibling != text)
            sibling->Hide();
    PaintNow(text->GetParent());

    const wxRect drawn = InkBounds(GrabChild(text));
    const wxRect whole = InkBounds(RenderUnclipped(text->GetLabel(), text->GetFont()));
    ASSERT_FALSE(whole.IsEmpty());
    ASSERT_FALSE(drawn.IsEmpty()) << "nothing drawn";
    // Antialiasing differs a little between a label and a memory DC.
    EXPECT_NEAR(drawn.width, whole.width, 2);
    EXPECT_NEAR(drawn.height, whole.height, 2);
    EXPECT_LT(drawn.GetRight(), text->GetSize().x - 1) << "ink reaches the right edge";
    EXPECT_LT(drawn.GetBottom(), text->GetSize().y - 1) << "ink reaches the bottom edge";
}

// A text sized right can still be hidden: the pages place their controls at fixed pixels, so
// a text that grows in its font must not run under a neighbour or out of the window. This
// holds with fonts of Windows' metrics, which ./test and ./run give the program. Only the
// address line may leave the window on the right: it stays one line for a long address.
TEST_P(TextSize, StaysClearOfTheOtherControls)
{
    const TextCase& c = GetParam();
    wxStaticText* text = Reach(c);
    ASSERT_NE(text, nullptr);
    wxWindow* panel = text->GetParent();
    PaintNow(panel);

    const wxRect area = text->GetRect();
    wxRect allowed(panel->GetClientSize());
    if (c.mayRunOffRight)
        allowed.SetRight(std::max(allowed.GetRight(), area.GetRight()));
    EXPECT_TRUE(allowed.Contains(area))
        << "text at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    for (wxWindow* sibling : panel->GetChildren())
    {
        if (sibling == text || !sibling->IsShown())
            continue;
        const wxRect other = sibling->GetRect();
        EXPECT_FALSE(area.Intersects(other))
            << "runs under \"" << sibling->GetLabel() << "\" at " << other.x << "," << other.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextSize, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Buttons and the check box take their font without growing.
TEST_F(TextSize, ButtonsAndCheckBoxKeepTheirSizeWithTheBodyFont)
{
    MyFrame* frame = NewFrame();
    FrameProbe probe(frame);
    PaintNow(frame);
    EXPECT_EQ(probe.chkAgree()->GetSize(), wxSize(100, 20));
    EXPECT_EQ(probe.btnBack()->GetSize(), wxSize(100, 30));
    EXPECT_EQ(probe.btnNext()->GetSize(), wxSize(100, 30));
}
