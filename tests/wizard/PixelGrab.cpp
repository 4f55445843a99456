#include "PixelGrab.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstdlib>

namespace
{

// GTK draws the widget into an image of its own allocation: exactly what it puts on screen,
// clipped as on screen, but out of reach of other windows on the same X server (the tests
// run in parallel on one Xvfb, and their windows overlap).
wxImage DrawWidget(GtkWidget* widget)
{
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    wxImage image(width, height);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y, row += stride)
    {
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
            image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

} // namespace

wxImage GrabChild(const wxWindow* child)
{
    return DrawWidget(child->GetHandle());
}

wxImage GrabClientArea(wxWindow* window)
{
    return DrawWidget(window->GetHandle());
}

wxImage RenderUnclipped(const wxString& label, const wxFont& font)
{
    wxBitmap bitmap(2000, 600, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(label, 50, 50);
    }
    return bitmap.ConvertToImage();
}

wxRect InkBounds(const wxImage& image)
{
    const unsigned char* data = image.GetData();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int backR = data[0], backG = data[1], backB = data[2];
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const unsigned char* p = data + 3 * (y * width + x);
            const int distance =
                std::abs(p[0] - backR) + std::abs(p[1] - backG) + std::abs(p[2] - backB);
            if (distance > 96)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return wxRect();
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

void PaintNow(wxWindow* frame)
{
    // Mapping and the first expose travel through the server; a few rounds settle them.
    for (int round = 0; round < 50 && !frame->IsShownOnScreen(); ++round)
    {
        wxTheApp->Yield(false);
        wxMilliSleep(10);
    }
    for (int round = 0; round < 5; ++round)
    {
        frame->Refresh();
        frame->Update();
        wxTheApp->Yield(false);
        wxMilliSleep(10);
    }
}
