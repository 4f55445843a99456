#pragma once

// Writes `length` bytes to `path` (UTF-8), creating the file or emptying it first, in one
// write straight from the caller's memory. Returns true only when the file could be opened
// and the whole block was written and the file closed; a file that cannot be opened is left
// alone and reported as false.
bool WriteBinaryFile(const char* path, const void* data, int length);
