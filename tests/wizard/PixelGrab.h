// Reading back what GTK draws for a window, and finding the ink of text in it.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

// The pixels of a control as GTK draws it within its allocated size, clipping included, on
// white.
wxImage GrabChild(const wxWindow* child);

// The pixels of a window with all its children, as GTK draws them.
wxImage GrabClientArea(wxWindow* window);

// The label drawn black on white in the given font, on a canvas far larger than it needs:
// the unclipped reference for a grabbed text.
wxImage RenderUnclipped(const wxString& label, const wxFont& font);

// The smallest rectangle holding every pixel that differs clearly from the background,
// which is taken from the top-left corner. Empty when there is no ink.
wxRect InkBounds(const wxImage& image);

// Repaints the frame and waits, within a bound, until the server has it on screen.
void PaintNow(wxWindow* frame);
