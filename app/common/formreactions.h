// Reactions of a form to its controls as a table: notification nCode of
// control nID calls a member function of the form.
//   const CControlReaction<CMyView> kReactions[] = {
//       {IDC_TAX_METHOD, CBN_SELCHANGE, &CMyView::ApplyCarryBackRule}, ...};
//   React(this, kReactions, nID, nCode);
#pragma once

#include <span>
#include <type_traits>

#include "platform/afxtypes.h"

template <class Form>
struct CControlReaction {
    UINT nID;
    UINT nCode;
    void (Form::*pfnReact)();
};

// Calls the reactions to the notification; TRUE when there was one.
template <class Form>
BOOL React(Form* pForm, std::span<const CControlReaction<std::type_identity_t<Form>>> reactions, UINT nID, UINT nCode)
{
    BOOL bReacted = FALSE;
    for (const CControlReaction<Form>& r : reactions) {
        if (r.nID != nID || r.nCode != nCode) continue;
        (pForm->*r.pfnReact)();
        bReacted = TRUE;
    }
    return bReacted;
}
