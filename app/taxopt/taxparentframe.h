// The view base of the tax-rate windows. A store writes the view's working
// copies to the document's tax-rate records; the window's row in the window
// table marks its tax-rate table edited when a value changed and lets the
// document re-derive nothing (the table is saved through its own file command).
#pragma once

#include "app/shell/tavrinformparentframe.h"

class CTaxParentView : public CTavrinFormParentView {
public:
    explicit CTaxParentView(UINT nIDTemplate = 300) : CTavrinFormParentView(nIDTemplate) {}
};
