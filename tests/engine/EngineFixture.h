// The scratch world every engine test runs in. The engine writes into the working folder (the
// bundle folder is a relative name off Windows) and into TMPDIR, and what it starts runs
// through /bin/sh, so each test gets its own folder tree, and stand-in "tar" and "REG"
// programs first on PATH that record how they were called.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Whole content of a file, or an empty string when it cannot be read.
std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& bytes);

// Names (not paths) of the entries directly inside a folder, sorted.
std::vector<std::string> ListFolder(const fs::path& folder);

// Polls until the condition holds or the time is up; returns the condition's last value.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::seconds(10));

// Runs body in a forked child and returns the text it produced. With asNobody the child first
// drops to uid/gid 65534, so that file permissions bind it although the suite runs as root.
// An exception leaving body is returned as "threw <what>".
std::string RunInChild(bool asNobody, const std::function<std::string()>& body);

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // <scratch>/tmp (TMPDIR), <scratch>/work (current folder), <scratch>/rec (what the
    // stand-ins record).
    fs::path m_root, m_temp, m_work, m_records;

    // Points TMPDIR somewhere else for the rest of the test.
    void SetTempFolder(const fs::path& folder);

    // Arguments of each recorded call of the "tar" or "REG" stand-in, in no particular
    // order (the batch file runs the five REG calls in the background, side by side).
    std::vector<std::vector<std::string>> Calls(const std::string& program) const;

    // Waits (bounded) until at least that many extractions have started and every one has
    // finished.
    bool WaitForExtractions(std::size_t started) const;
    // What each finished extraction's tar returned, as "0\n" and the like.
    std::vector<std::string> ExtractionResults() const;

    // Proves that nothing else is going to start: runs a later batch through a separate
    // temporary folder, waits for it, and lets earlier starts settle. Returns false if the
    // later batch never ran.
    bool RunLaterBatchAndSettle();

    // A shell command that creates the named file in the records folder.
    std::string TouchCommand(const std::string& name) const;
    bool HasRecord(const std::string& name) const;

    // Lets uid 65534 create entries in the working folder.
    void OpenWorkFolderToAll();

private:
    std::string m_savedPath;
};
