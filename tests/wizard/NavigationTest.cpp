// The page number's road through the wizard, driven by clicks that go through the frame's
// event table: the agreement gate, every transition, the pages that close the window, and
// the deferred deletion of each page's controls.
#include "WizardFixture.h"

#include "install/ElevatedRunner.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

class Navigation : public WizardFixture
{
protected:
    MyFrame* frame = nullptr;

    void SetUp() override
    {
        WizardFixture::SetUp();
        frame = NewFrame();
    }

    FrameProbe probe() const { return FrameProbe(frame); }
    void Next() { Click(probe().btnNext()); }
    void Back() { Click(probe().btnBack()); }
    void Tick(bool on) { probe().chkAgree()->SetValue(on); }

    // Batch files are numbered per process; count from where this test started.
    int m_firstBatch = g_batchCounter;

    bool BatchFile(int number) const
    {
        const std::string name = "temp_reedforge_" + std::to_string(m_firstBatch + number) + ".bat";
        return std::filesystem::exists(m_tempFolder / name);
    }
};

} // namespace

TEST_F(Navigation, NextWithoutAgreementStaysOnPageOneWithTheWarningEveryTime)
{
    for (int press = 0; press < 3; ++press)
    {
        wxWindow* oldBox = probe().chkAgree();
        Next();
        EXPECT_EQ(probe().page(), 1);
        EXPECT_FALSE(probe().agreed());
        EXPECT_TRUE(probe().showAgreeWarning());
        ASSERT_NE(probe().text2(), nullptr);
        EXPECT_NE(probe().chkAgree(), oldBox) << "page 1 is built anew";
        RunIdle();
        // One warning only, however often it is asked for.
        EXPECT_EQ(probe().panel()->GetChildren().size(), 7u);
    }
}

TEST_F(Navigation, TickingAloneChangesNothingUntilNext)
{
    Next(); // warning shown
    Tick(true);
    EXPECT_FALSE(probe().agreed());
    EXPECT_NE(probe().text2(), nullptr);
    EXPECT_EQ(probe().page(), 1);

    Next();
    EXPECT_EQ(probe().page(), 2);
    EXPECT_TRUE(probe().agreed());
    EXPECT_FALSE(probe().showAgreeWarning());
}

TEST_F(Navigation, BackFromPageTwoShowsTheBoxTickedWithoutWarning)
{
    Next(); // warning first
    Tick(true);
    Next();
    Back();
    EXPECT_EQ(probe().page(), 1);
    EXPECT_TRUE(probe().chkAgree()->GetValue());
    EXPECT_EQ(probe().text2(), nullptr);

    // Clearing it there and pressing Next refuses again.
    Tick(false);
    Next();
    EXPECT_EQ(probe().page(), 1);
    EXPECT_FALSE(probe().agreed());
    EXPECT_NE(probe().text2(), nullptr);
}

TEST_F(Navigation, InstallRunsTheRoutineAndBackThenInstallRunsItAgain)
{
    Tick(true);
    Next();
    EXPECT_FALSE(BatchFile(0));
    Next(); // "Install"
    EXPECT_EQ(probe().page(), 3);
    EXPECT_TRUE(BatchFile(0));
    EXPECT_TRUE(BatchFile(1));
    EXPECT_TRUE(std::filesystem::is_directory(
        m_workFolder / "C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3"));

    Back();
    EXPECT_EQ(probe().page(), 2);
    EXPECT_EQ(probe().btnNext()->GetLabel(), "Install");
    EXPECT_FALSE(BatchFile(2)) << "going back undoes and redoes nothing";

    Next();
    EXPECT_EQ(probe().page(), 3);
    EXPECT_TRUE(BatchFile(2));
    EXPECT_TRUE(BatchFile(3));
    EXPECT_FALSE(BatchFile(4));
}

// A failed installation leaves the wizard where it was: the exception leaves the click before
// the page number moves, so page 2 stays on screen with the very controls it had, and
// "Install" pressed again runs the whole routine.
TEST_F(Navigation, FailedInstallLeavesTheNumberAtTwoAndPageTwoOnScreen)
{
    Tick(true);
    Next();
    RunIdle();
    const std::vector<wxWindow*> pageTwo = probe().pageMembers();
    ASSERT_EQ(probe().panel()->GetChildren().size(), 3u);

    setenv("TMPDIR", (m_scratch / "missing").c_str(), 1);
    EXPECT_THROW(Next(), std::filesystem::filesystem_error);

    EXPECT_EQ(probe().page(), 2);
    EXPECT_EQ(probe().pageMembers(), pageTwo);
    RunIdle();
    EXPECT_EQ(probe().panel()->GetChildren().size(), 3u);
    for (wxWindow* control : probe().panel()->GetChildren())
        EXPECT_TRUE(control->IsShown()) << control->GetLabel();
    EXPECT_EQ(probe().btnNext()->GetLabel(), "Install");
    EXPECT_FALSE(BatchFile(0));

    setenv("TMPDIR", m_tempFolder.c_str(), 1);
    Next();
    EXPECT_EQ(probe().page(), 3);
    EXPECT_TRUE(BatchFile(0));
    EXPECT_TRUE(BatchFile(1));
}

// Once the click has been handled the old page is hidden but alive; it is deleted at the
// next idle time.
TEST_F(Navigation, OldPageVanishesAtOnceAndIsDeletedOnlyAfterTheClick)
{
    std::vector<wxWeakRef<wxWindow>> oldPage;
    for (wxWindow* member : probe().pageMembers())
        if (member)
            oldPage.emplace_back(member);
    ASSERT_EQ(oldPage.size(), 6u);

    Tick(true);
    Next(); // returns with the click handled but before any idle time
    for (const auto& control : oldPage)
    {
        ASSERT_TRUE(control) << "deleted during the click";
        EXPECT_FALSE(control->IsShown());
    }
    EXPECT_EQ(probe().page(), 2);

    RunIdle();
    for (const auto& control : oldPage)
        EXPECT_FALSE(control) << "still alive after idle";
}

TEST_F(Navigation, PageNumbersWithoutAPageLeaveAnEmptyOpenWindow)
{
    for (int number : {-1, 5, 100})
    {
        SCOPED_TRACE(number);
        probe().page() = number;
        probe().ShowPage();
        RunIdle();
        for (wxWindow* member : probe().pageMembers())
            EXPECT_EQ(member, nullptr);
        EXPECT_TRUE(probe().panel()->GetChildren().empty());
        ASSERT_TRUE(m_frame) << "the window was closed";
        EXPECT_TRUE(frame->IsShown());
    }
}

TEST_F(Navigation, ClearingAnEmptyPageIsHarmless)
{
    probe().ClearPage();
    probe().ClearPage();
    RunIdle();
    EXPECT_TRUE(probe().panel()->GetChildren().empty());
    EXPECT_TRUE(m_frame);
}

TEST_F(Navigation, DestroyingTheWindowWithControlsStillPendingDeletesEachOnce)
{
    Tick(true);
    Next(); // page 1's controls now wait for deletion, page 2's are live
    std::vector<wxWeakRef<wxWindow>> all;
    for (wxWindow* child : probe().panel()->GetChildren())
        all.emplace_back(child);
    ASSERT_EQ(all.size(), 9u);

    // The window goes first; the pending controls go with its panel and must leave the
    // deferred-deletion list as they go, or the next idle time would delete them again.
    delete frame;
    for (const auto& control : all)
        EXPECT_FALSE(control);
    RunIdle(); // would crash on a second deletion
}

namespace
{

// Runs the real main loop with the given clicks made from inside it. A safety timer ends a
// loop that does not end by itself, so a fault fails the test instead of hanging it.
struct LoopOutcome
{
    bool endedByItself = false;
    bool shownWhenClosing = false;
};

LoopOutcome RunLoopAndClick(MyFrame* frame, std::function<void()> clicks)
{
    LoopOutcome outcome;
    wxTimer safety;
    bool timedOut = false;
    safety.Bind(wxEVT_TIMER,
                [&](wxTimerEvent&)
                {
                    timedOut = true;
                    wxTheApp->ExitMainLoop();
                });
    safety.StartOnce(20000);
    wxTheApp->CallAfter(
        [&, frame]
        {
            clicks();
            outcome.shownWhenClosing = frame->IsShown();
        });
    wxTheApp->SetExitOnFrameDelete(true);
    wxTheApp->OnRun();
    safety.Stop();
    outcome.endedByItself = !timedOut;
    return outcome;
}

} // namespace

TEST_F(Navigation, CancelOnPageOneClosesTheWindowAndEndsTheLoop)
{
    Tick(true); // whatever the box says
    const LoopOutcome outcome = RunLoopAndClick(frame, [this] { Back(); });
    EXPECT_TRUE(outcome.endedByItself);
    EXPECT_TRUE(outcome.shownWhenClosing) << "hidden before it was deleted";
    EXPECT_FALSE(m_frame) << "window still alive";
    EXPECT_FALSE(BatchFile(0)) << "nothing is installed";
}

TEST_F(Navigation, CloseOnPageThreeClosesTheWindowAndEndsTheLoop)
{
    int pageWhenClosing = 0;
    bool emptyWhenClosing = false;
    const LoopOutcome outcome = RunLoopAndClick(frame,
                                                [&]
                                                {
                                                    Tick(true);
                                                    Next();
                                                    Next();
                                                    Next(); // "Close"
                                                    pageWhenClosing = probe().page();
                                                    emptyWhenClosing = probe().btnNext() == nullptr;
                                                });
    EXPECT_TRUE(outcome.endedByItself);
    EXPECT_EQ(pageWhenClosing, 4);
    EXPECT_TRUE(emptyWhenClosing);
    EXPECT_TRUE(outcome.shownWhenClosing);
    EXPECT_FALSE(m_frame);
}

TEST_F(Navigation, CloseBoxOnPageTwoDestroysPageWindowAndPanelOnce)
{
    Tick(true);
    Next();
    RunIdle();
    std::vector<wxWeakRef<wxWindow>> all = {probe().panel()};
    for (wxWindow* child : probe().panel()->GetChildren())
        all.emplace_back(child);
    ASSERT_EQ(all.size(), 4u);

    // What the close box does: a close request that nothing vetoes.
    const LoopOutcome outcome = RunLoopAndClick(frame, [this] { frame->Close(); });
    EXPECT_TRUE(outcome.endedByItself);
    EXPECT_FALSE(m_frame);
    for (const auto& window : all)
        EXPECT_FALSE(window);
    EXPECT_FALSE(BatchFile(0)) << "nothing is installed";
}

using SilentPath = WizardFixture;

TEST_F(SilentPath, InstallsOnceAndClosesTheWindowNeverShown)
{
    const int firstBatch = g_batchCounter;
    MyFrame* frame = NewFrame(false);
    const LoopOutcome outcome = RunLoopAndClick(frame, [frame] { frame->SilentInstall(); });
    EXPECT_TRUE(outcome.endedByItself);
    EXPECT_FALSE(outcome.shownWhenClosing);
    EXPECT_FALSE(m_frame);
    EXPECT_EQ(g_batchCounter, firstBatch + 2) << "the routine runs exactly once";
    for (int number : {firstBatch, firstBatch + 1})
        EXPECT_TRUE(std::filesystem::exists(m_tempFolder /
                                            ("temp_reedforge_" + std::to_string(number) + ".bat")));
}
