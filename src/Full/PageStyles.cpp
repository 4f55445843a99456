#include "PageStyles.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <algorithm>

const wxColour g_white(255, 255, 255, 255);

namespace page_styles
{

wxFont BoldTitleFont()
{
    return wxFont(20, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                  wxEmptyString, wxFONTENCODING_DEFAULT);
}

wxFont PlainTitleFont()
{
    return wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxEmptyString, wxFONTENCODING_DEFAULT);
}

wxFont HeadingFont()
{
    return wxFont(17, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                  wxEmptyString, wxFONTENCODING_DEFAULT);
}

wxFont BodyFont()
{
    return wxFont(11, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxEmptyString, wxFONTENCODING_DEFAULT);
}

wxColour InstallYellow()
{
    return wxColour(255, 236, 128, 255);
}
wxColour WarningRed()
{
    return wxColour(255, 0, 0, 255);
}
wxColour LicenceBoxWhite()
{
    return wxColour(255, 255, 255, 255);
}

void SetStaticTextFont(wxStaticText* text, const wxFont& font)
{
    text->SetFont(font);

    // wxGTK sizes the label from the widget's style, which takes the new font only later, so
    // the size it just chose may still be that of the old font and cut the text off. Measure
    // the label in the new font ourselves, line by line as the label breaks it.
    int needWidth = 0;
    int needHeight = 0;
    wxStringTokenizer lines(text->GetLabel(), "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        int width = 0;
        int height = 0;
        // An empty line is as tall as any other.
        text->GetTextExtent(line.empty() ? wxString("W") : line, &width, &height, nullptr, nullptr,
                            &font);
        if (line.empty())
            width = 0;
        needWidth = std::max(needWidth, width);
        needHeight += height;
    }
    // As wxGTK does itself: one pixel more, or GTK sometimes wraps the last word needlessly.
    wxSize size(needWidth + 1, needHeight);

    // The creation size is kept as the minimum; a text created with the default size has none.
    size.IncTo(text->GetMinSize());
    text->SetSize(size);
}

void StyleButton(wxButton* button, const wxFont& font, const wxColour& background)
{
    button->SetFont(font);
    button->SetBackgroundColour(background);
}

} // namespace page_styles
