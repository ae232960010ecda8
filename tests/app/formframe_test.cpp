#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/shell/tavrinformparentframe.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/shell/windowcommands.h"
#include "formtest.h"
#include "platform/qtstring.h"

namespace {

// A data window whose four operations answer as told.
class ScriptedFrame : public CTavrinFormParentFrame {
public:
    ScriptedFrame(CTavrinProjectDoc* pDoc, UINT nCommandID, BOOL bAnswer)
        : CTavrinFormParentFrame(pDoc, nCommandID), m_bAnswer(bAnswer)
    {
    }
    BOOL SaveData() override { return m_bAnswer; }
    BOOL CancelData() override { return m_bAnswer; }
    BOOL PrevData() override { return m_bAnswer; }
    BOOL NextData() override { return m_bAnswer; }

private:
    BOOL m_bAnswer;
};

// Records the commands and whether the frame was still in the window area then.
class AreaHost : public RecordingHost {
public:
    void OnMainCommand(UINT nID) override
    {
        RecordingHost::OnMainCommand(nID);
        frameStillShown = sub && area->subWindowList().contains(sub.data());
    }
    QMdiArea* area = nullptr;
    QPointer<QMdiSubWindow> sub;
    bool frameStillShown = false;
};

} // namespace

// What each toolbar command does in a middle window (20001) and in the last
// window of the data family (20010), for both answers of the frame.
TEST(FormFrame, ToolbarCommands)
{
    const struct {
        bool bLast;
        UINT nCommand;
        BOOL bAnswer;
        UINT nPosted;  // 0: nothing posted
        bool bClosed;
        int nUpdates;
    } cases[] = {
        {false, ID_DATA_SAVE, TRUE, 0, true, 1},
        {false, ID_DATA_SAVE, FALSE, 0, false, 0},
        {false, ID_DATA_CANCEL, TRUE, 0, true, 0},
        {false, ID_DATA_CANCEL, FALSE, 0, false, 0},
        {false, ID_DATA_PREV, TRUE, 20000, true, 1},
        {false, ID_DATA_PREV, FALSE, 0, false, 0},
        {false, ID_DATA_NEXT, TRUE, 20002, true, 1},
        {false, ID_DATA_NEXT, FALSE, 0, false, 0},
        {true, ID_DATA_NEXT, TRUE, 0, false, 1},
        {true, ID_DATA_PREV, TRUE, 20009, true, 1},
    };
    for (const auto& c : cases) {
        CountingDoc doc;
        AreaHost host;
        QMdiArea area;
        host.area = &area;
        CTavrinFormParentFrame* frame = new ScriptedFrame(&doc, c.bLast ? 20010 : 20001, c.bAnswer);
        host.sub = area.addSubWindow(frame);
        ShowActive(&area);
        QPointer<QMdiSubWindow> sub = host.sub;

        EXPECT_TRUE(frame->OnCmdMsg(c.nCommand, nullptr));
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const auto label = testing::Message() << (c.bLast ? "last " : "middle ") << c.nCommand << " " << c.bAnswer;
        EXPECT_EQ(host.commands, c.nPosted ? std::vector<UINT>{c.nPosted} : std::vector<UINT>{}) << label;
        EXPECT_EQ(!sub, c.bClosed) << label;
        EXPECT_EQ(doc.updates, c.nUpdates) << label;
        if (c.nPosted) {
            EXPECT_FALSE(host.frameStillShown) << label << ": the window goes before the next opens";
        }
    }
}

TEST(FormFrame, PreviousAndNextAtTheFamilyEnds)
{
    CTavrinProjectDoc doc;
    ScriptedFrame middle(&doc, 20005, TRUE);
    ScriptedFrame last(&doc, 20010, TRUE);
    EXPECT_TRUE(middle.IsCommandEnabled(ID_DATA_PREV));
    EXPECT_TRUE(middle.IsCommandEnabled(ID_DATA_NEXT));
    EXPECT_TRUE(last.IsCommandEnabled(ID_DATA_PREV));
    EXPECT_FALSE(last.IsCommandEnabled(ID_DATA_NEXT));
}

// A data frame that does not override an operation refuses it.
TEST(FormFrame, DataFrameRefusesWhatItDoesNotOverride)
{
    CTavrinProjectDoc doc;
    CTavrinFormParentFrame frame(&doc, 20001);
    EXPECT_FALSE(frame.SaveData());
    EXPECT_FALSE(frame.CancelData());
    EXPECT_FALSE(frame.PrevData());
    EXPECT_FALSE(frame.NextData());
    EXPECT_FALSE(frame.OnCmdMsg(57664, nullptr)); // neither the frame nor the document handles it
}

TEST(FormFrame, HelpTopics)
{
    const struct {
        int nCommandID;
        const char* pszPath;  // empty: no topic
    } cases[] = {
        {20000, "tavrinapp.chm::/tavrinapp00000019.htm"},
        {20004, "tavrinapp.chm::/tavrinapp00000026.htm"},
        {20010, "tavrinapp.chm::/tavrinapp00000035.htm"},
        {20200, "tavrinapp.chm::/tavrinapp00000036.htm"},
        {20213, "tavrinapp.chm::/tavrinapp00000049.htm"},
        {20300, ""},
        {20011, ""},
    };
    RecordingHost host;
    for (const auto& c : cases) {
        host.help.clear();
        CTavrinFormParentFrame frame(nullptr, UINT(c.nCommandID));
        EXPECT_TRUE(frame.OnCmdMsg(ID_HELP_TOPIC, nullptr));
        if (*c.pszPath) {
            EXPECT_EQ(host.help, std::vector<CString>{c.pszPath}) << c.nCommandID;
        } else {
            EXPECT_TRUE(host.help.empty()) << c.nCommandID;
        }
    }
}

// Storing every open form: the window lowest in the order is asked first; the
// first that refuses is brought to the front and the rest are not asked.
TEST(FormFrame, SaveOpenFormsStopsAtTheFirstRefusal)
{
    CTavrinProjectDoc doc;
    QMdiArea area;
    QMdiSubWindow* refusingLow = area.addSubWindow(new ScriptedFrame(&doc, 20001, FALSE));
    QMdiSubWindow* accepting = area.addSubWindow(new ScriptedFrame(&doc, 20002, TRUE));
    QMdiSubWindow* refusingHigh = area.addSubWindow(new ScriptedFrame(&doc, 20003, FALSE));
    ShowActive(&area);
    for (QMdiSubWindow* sub : {refusingLow, accepting, refusingHigh}) {
        area.setActiveSubWindow(sub);
        QApplication::processEvents();
    }
    ASSERT_EQ(area.activeSubWindow(), refusingHigh);
    EXPECT_FALSE(doc.SaveOpenForms());
    EXPECT_EQ(area.activeSubWindow(), refusingLow);

    CTavrinProjectDoc other;
    QMdiArea otherArea;
    otherArea.addSubWindow(new ScriptedFrame(&other, 20001, TRUE));
    otherArea.addSubWindow(new ScriptedFrame(&other, 20002, TRUE));
    EXPECT_TRUE(other.SaveOpenForms());
}

namespace {

// A view whose every store changes a value.
class ChangingView : public CTavrinFormParentView {
public:
    BOOL StoreData() override { return TRUE; }
};

BOOL Edited(const CTavrinProjectDoc& doc, WindowFamily family, int nSlot)
{
    switch (family) {
    case WindowFamily::Data: return doc.IsDataEdited(nSlot);
    case WindowFamily::Tax: return doc.IsTaxEdited(nSlot);
    case WindowFamily::Option: return doc.IsOptionEdited(nSlot);
    case WindowFamily::Result: break;
    }
    return FALSE;
}

} // namespace

// Each entry window's row names its own edited flag: a changing store sets
// that flag and no other, and the document finds the window by it.
TEST(FormFrame, AStoreSetsTheEditedFlagOfItsRow)
{
    const struct {
        WindowFamily family;
        int nSlots;
    } families[] = {{WindowFamily::Data, CTavrinProjectDoc::kDataWindows},
                    {WindowFamily::Tax, CTavrinProjectDoc::kTaxWindows},
                    {WindowFamily::Option, CTavrinProjectDoc::kOptionWindows}};
    for (const auto& f : families) {
        ASSERT_EQ(int(WindowCommands(f.family).size()), f.nSlots);
        for (const CWindowCommand& row : WindowCommands(f.family)) {
            SCOPED_TRACE(row.nID);
            ASSERT_GE(row.nEditedSlot, 0);
            ASSERT_LT(row.nEditedSlot, f.nSlots);
            EXPECT_EQ(FindEditedSlotWindow(f.family, row.nEditedSlot), &row);
            CTavrinProjectDoc doc;
            CTavrinFormParentFrame frame(&doc, row.nID);
            frame.SetView(new ChangingView);
            EXPECT_TRUE(frame.SaveData());
            for (int nSlot = 0; nSlot < f.nSlots; ++nSlot)
                EXPECT_EQ(Edited(doc, f.family, nSlot), nSlot == row.nEditedSlot) << nSlot;
        }
    }
}

// The caption comes from the window's row: the project's title before a data
// window's name, the family's name before a tax-rate or option window's; a
// name the item box shows on two lines is on one.
TEST(FormFrame, CaptionsFromTheWindowTable)
{
    const struct {
        UINT nID;
        const char* pszCaption;
    } cases[] = {
        {20000, "駅前ビル計画－基本条件"},
        {20005, "駅前ビル計画－建設資金調達"}, // the item box's two lines made one
        {20007, "駅前ビル計画－賃貸条件  基礎事項"},
        {20202, "税率－課税標準額"},
        {20209, "税率－不動産取得税"}, // a tax-rate window's name too
        {20213, "税率－繰越欠損"},
        {20301, "オプション－建設所要資金にかかる消費税"},
        {20306, "オプション－創業償却・按分方法"},
    };
    CTavrinProjectDoc doc;
    doc.SetTitle("駅前ビル計画");
    for (const auto& c : cases) {
        CTavrinFormParentFrame frame(&doc, c.nID);
        EXPECT_EQ(frame.Caption(), CString(c.pszCaption)) << c.nID;
        frame.PostCaptionUpdate();
        QApplication::processEvents();
        EXPECT_EQ(frame.windowTitle(), ToQString(c.pszCaption)) << c.nID;
    }
    EXPECT_TRUE(CTavrinFormParentFrame(nullptr, 20001).Caption().IsEmpty()) << "a data window without its project";
    EXPECT_TRUE(CTavrinFormParentFrame(&doc, 20100).Caption().IsEmpty()) << "a report names itself";
}
