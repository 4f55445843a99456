// The plug-in bundle, carried inside the program as one ustar archive. The build packs
// payload/ and links the archive's bytes between the two markers; nothing writes to them.
#pragma once

extern "C" const unsigned char g_payloadStart[];
extern "C" const unsigned char g_payloadEnd[];

// The archive's length in bytes, set during static initialisation.
extern int g_payloadSize;
