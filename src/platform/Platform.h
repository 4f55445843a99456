// The few things the installer asks of the operating system. Everything here is
// Windows-bound in the product; the POSIX build stands in for it so the program can be
// built and exercised on Linux as well.
#pragma once

#include <cstdio>
#include <string>

namespace platform
{

// Whether the process has the rights the installation needs (an elevated token on
// Windows, effective user id 0 elsewhere). Any failure of the query counts as "no".
bool IsElevated();

// Hands a batch file to the command interpreter with administrator rights and no visible
// window. Returns as soon as the start has been requested; nothing is waited for and the
// outcome is not examined.
void StartBatchElevatedHidden(const std::string& utf8Path);

// Asks for the given executable to be started again with administrator rights, shown and
// without arguments. Returns at once; the outcome is not examined.
void StartProgramElevatedShown(const std::string& utf8Path);

// The user's temporary folder as a UTF-8 string, asked for anew at every call. The engine
// puts "/" and a file name after it, so one closing separator is dropped (mingw's library
// gives "C:\Temp\"); a root such as "C:\" or "/" is left whole, since "C:" alone names the
// current folder of drive C, and "" no folder at all. Throws
// std::filesystem::filesystem_error, before anything else happens, when there is no
// temporary folder or it is not a folder.
std::string TempFolder();

// Opens a file for writing bytes ("wb"): created, or emptied if it exists. The path is
// UTF-8 on every platform. Returns null when the file cannot be opened.
std::FILE* OpenForWriting(const char* utf8Path);

// The bytes the command interpreter expects in a batch file for this UTF-8 command text.
// ASCII text comes back unchanged.
std::string ToBatchEncoding(const std::string& utf8Text);

} // namespace platform
