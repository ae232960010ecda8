// Strings of the option windows and dialogs: default row labels and the
// colon that ends a label.
#include "platform/resource.h"

namespace {

const CStringTableRegistrar kStrings("tavrinapp.exe", {
    {167, "："},
    {2010, "管理費"},
    {2011, "地代"},
    {2012, "修理費"},
    {2013, "火災保険料"},
    {3040, "その他の費用"},
    {3370, "その他の収入"},
    {5000, "その他の経費"},
    {5060, "その他の収入"},
    {6000, "その他の償却"},
});

} // namespace
