// The window table: one row per window of a project with what that window
// is (command id, family, menu text, item-box entry, caption name, help
// topic, edited flag) and how it is made.
#pragma once

#include <span>

#include "platform/afxtypes.h"

class CTavrinProjectDoc;
class QWidget;

// The families of windows, each with its toolbar, print command and edited flags.
enum class WindowFamily { Data, Result, Tax, Option };

struct CWindowCommand {
    UINT nID;
    WindowFamily family;
    const char* pszMenuText; // null: not on a menu
    int nTab;                // item-box tab and entry shown; -1: none
    int nItem;
    UINT nNameID;    // string of the window's name in its caption; 0: the view sets the caption
    int nHelpTopic;  // "tavrinapp000000NN.htm"; 0: none
    int nEditedSlot; // the family's edited flag a store sets; -1: none
    // A new frame of this window with its view on pDoc, initial update done.
    QWidget* (*pfnCreateFrame)(CTavrinProjectDoc* pDoc, UINT nID);
};

// The rows of a family in command order.
std::span<const CWindowCommand> WindowCommands(WindowFamily family);
// The row of command nID, or null.
const CWindowCommand* FindWindowCommand(UINT nID);
// The row of the family's window whose stores set edited flag nSlot, or null.
const CWindowCommand* FindEditedSlotWindow(WindowFamily family, int nSlot);
// The neighbours in the family; null at its ends.
const CWindowCommand* PrevInFamily(const CWindowCommand& row);
const CWindowCommand* NextInFamily(const CWindowCommand& row);
// The result windows need a calculated project.
bool IsResultWindowCommand(UINT nID);
// The command id of a project window's frame; 0 for any other widget.
UINT FrameCommandID(const QWidget* pFrame);
