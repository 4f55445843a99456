#pragma once

#include <string>

// Number of the next batch file; 0 at program start, one more per RunElevated call.
extern int g_batchCounter;

// Writes the command text as the whole content of the next numbered batch file in the
// temporary folder and starts it elevated and hidden, without waiting. The file is started
// only when this call wrote it in full: a stale or foreign file of that name is never run.
// Nor is it started when its own path holds a "%", which cmd would read as part of a
// variable's name and so find another file. Throws std::filesystem::filesystem_error, before
// writing anything, when there is no temporary folder.
void RunElevated(const char* command);

// Uses up the next batch-file number without writing or starting anything, for a command
// that must not run; later commands keep the numbers they would have had.
void SkipBatchNumber();

// A name as it must stand in a command text for cmd to read it back unchanged from the batch
// file: cmd expands %NAME% there, so every "%" is doubled.
std::string BatchLiteral(const std::string& name);
