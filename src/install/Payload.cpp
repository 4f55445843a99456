/*
 * Measures the embedded archive as the distance between its two linked markers.
 */
#include "Payload.h"

int g_payloadSize = static_cast<int>(g_payloadEnd - g_payloadStart);
