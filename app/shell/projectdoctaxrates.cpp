// The calculation's check of the tax-rate table: a figure out of its range
// stops it with a message that names the window, the field and the value.
#include <cmath>

#include "app/common/formkit.h"
#include "app/common/numbertext.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/shell/windowcommands.h"
#include "file/filetax.h"
#include "platform/msgbox.h"
#include "platform/resource.h"

namespace {

constexpr UINT kIdsDash = 161;
constexpr UINT kIdsTaxRate = 249;
constexpr UINT kIdsOutOfRange = 13008;

// The window's caption: 税率－ and its name on one line.
CString WindowCaption(int nWindow)
{
    const std::span<const CWindowCommand> windows = WindowCommands(WindowFamily::Tax);
    if (nWindow < 0 || size_t(nWindow) >= windows.size()) return CString();
    CString name = LoadText(windows[size_t(nWindow)].nNameID);
    name.Remove('\n');
    return LoadText(kIdsTaxRate) + LoadText(kIdsDash) + name;
}

// The field as the window shows it: its group, its label, and which of
// several fields of the same label it is.
CString FieldName(const CTaxFault& fault)
{
    CString name = fault.pszGroup;
    if (!name.IsEmpty()) name += "　";
    name += fault.pszLabel;
    if (fault.nPlace > 0) {
        CString place;
        place.Format("（%d番目）", fault.nPlace);
        name += place;
    }
    return name;
}

// What the window's range prompt asks for.
CString RangePrompt(const CTaxRange& range, bool bWhole)
{
    const bool bNoTop = std::isinf(range.dMax);
    const UINT nID = bWhole ? (bNoTop ? IDP_PARSE_INT_AT_LEAST : AFX_IDP_PARSE_INT_RANGE)
                            : (bNoTop ? IDP_PARSE_REAL_AT_LEAST : AFX_IDP_PARSE_REAL_RANGE);
    CString prompt = LoadText(nID);
    prompt.Replace("%1", RangeBoundText(range.dMin));
    prompt.Replace("%2", RangeBoundText(range.dMax));
    return prompt;
}

} // namespace

BOOL CTavrinProjectDoc::CheckTaxRates()
{
    const std::optional<CTaxFault> fault = FindTaxFault(m_objTaxClass);
    if (!fault) return TRUE;
    CString value;
    value.Format("%.15g", fault->dValue);
    CString message = LoadText(kIdsOutOfRange);
    message.Replace("%1", WindowCaption(fault->nWindow));
    message.Replace("%2", FieldName(*fault));
    message.Replace("%3", value);
    message.Replace("%4", RangePrompt(fault->range, fault->bWhole));
    AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    return FALSE;
}
