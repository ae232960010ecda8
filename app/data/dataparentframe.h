// The view base of the data-entry windows of a project; their frame is the
// form frame of their row in the window table.
#pragma once

#include "app/shell/tavrinformparentframe.h"

// A data view that does not check its data refuses every action.
class CDataParentView : public CTavrinFormParentView {
public:
    explicit CDataParentView(UINT nIDTemplate = 102) : CTavrinFormParentView(nIDTemplate) {}

    BOOL CheckData(int) override { return FALSE; }
};
