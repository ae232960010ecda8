// The view base of the option windows. A store writes the view's working copy
// to the document's option record; the window's row in the window table marks
// its option edited when a value changed, so that closing the project asks to
// save it.
#pragma once

#include "app/shell/tavrinformparentframe.h"

class COptionParentView : public CTavrinFormParentView {
public:
    explicit COptionParentView(UINT nIDTemplate = 400) : CTavrinFormParentView(nIDTemplate) {}

    // The controls from the working copy.
    virtual void SetViewData() {}
};
