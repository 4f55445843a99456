// Window identifiers. Only button clicks are routed by identifier, so every window that
// is never clicked shares kIdStatic.
#pragma once

enum WindowId
{
    kIdStatic = 5999, // the frame, the panel, every static text and the licence box
    kIdBack = 6000,   // "Cancel" on page 1, "Back" on pages 2 and 3
    kIdNext = 6001,   // "Next" on page 1, "Install" on page 2, "Close" on page 3
    kIdAgree = 6002,  // the "I agree." check box
    kIdLink = 6004    // the dictionary link on page 3
};
