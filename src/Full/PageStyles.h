// The looks that the pages share: four fonts, the colours, and how a static text takes a font.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

class wxButton;
class wxStaticText;

// The white of every page button except "Install"; built once for the whole program.
extern const wxColour g_white;

namespace page_styles
{

wxFont BoldTitleFont();  // page 1's title
wxFont PlainTitleFont(); // page 3's title
wxFont HeadingFont();    // page 3's heading
wxFont BodyFont();       // every other text, every button and the check box

wxColour InstallYellow();   // background of page 2's "Install"
wxColour WarningRed();      // text of page 1's must-agree warning
wxColour LicenceBoxWhite(); // background of the licence box

// Gives a static text its font and then its size: the larger, in each dimension, of the size
// it was created with and the size its label needs in that font.
void SetStaticTextFont(wxStaticText* text, const wxFont& font);

// Gives a page button its font, then its background colour. Neither changes its size.
void StyleButton(wxButton* button, const wxFont& font, const wxColour& background);

} // namespace page_styles
