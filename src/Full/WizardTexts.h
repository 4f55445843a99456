// Every fixed text that the wizard shows, byte for byte.
#pragma once

#include "DictionaryAddress.h"

namespace wizard_texts
{

// Reaches the frame's caption through g_title.
inline constexpr wchar_t kWindowTitle[] = L"Reed Forge Velvetorrent DEMO 2 Installation Wizard";

// Page 1
inline constexpr wchar_t kWelcomeTitle[] = L"Welcome!";
// Page 1 wraps this at 420 pixels in the default font before setting the body font.
inline constexpr wchar_t kWelcomeText[] =
    L"This is the Reed Forge setup wizard for Velvetorrent DEMO 2. This program will guide you through the software installation process.";
// Shown in red only after Next was pressed without the tick.
inline constexpr wchar_t kMustAgree[] = L"You must agree to the license terms in order to proceed.";
inline constexpr wchar_t kAgree[] = L"I agree.";
inline constexpr wchar_t kCancel[] = L"Cancel";
inline constexpr wchar_t kNext[] = L"Next";

// The licence agreement, compiled in from License.txt.
extern const wchar_t kAgreement[];

// Page 2
inline constexpr wchar_t kShutDownNote[] =
    L"Please shut down any audio-related programs before proceeding. They will sometimes interfere with the installation.";
inline constexpr wchar_t kBack[] = L"Back";
// Page 2's Next label; its click runs the installation and moves to page 3.
inline constexpr wchar_t kInstall[] = L"Install";

// Page 3
inline constexpr wchar_t kThankYou[] = L"Thank You!";
inline constexpr wchar_t kInstalled[] = L"Velvetorrent DEMO 2 has been installed.";
inline constexpr wchar_t kDictionaryHeading[] = L"The Oxbowlark Dictionary";
// Adjacent literals join at compile time, so the macro must expand to a string literal.
inline constexpr wchar_t kDictionaryAddressLine[] =
    L"We also run the Oxbowlark Dictionary (" SETUP_DICTIONARY_ADDRESS_SHOWN L").";
inline constexpr wchar_t kDictionaryAdvert[] =
    L"The Oxbowlark Dictionary explains thousands of words from music production, sound design and audio engineering. Look up a term for clear definitions and examples.";
inline constexpr wchar_t kOpenDictionary[] = L"Open Oxbowlark in web browser";
// Page 3's Next label; its click moves to page 4, which closes the window.
inline constexpr wchar_t kClose[] = L"Close";

// The dictionary link
inline constexpr wchar_t kDictionaryAddress[] = SETUP_DICTIONARY_ADDRESS;
// A format: wxLogError puts the address where %s stands.
inline constexpr wchar_t kCouldNotOpenUrl[] = L"Could not open URL \"%s\"";

} // namespace wizard_texts
