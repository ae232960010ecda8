/*
 * Builds the label the windows show for each project text by joining a place and a field with Of,
 * writing every number in full-width digits. Callers pass zero-based indices and the labels count
 * from one, so index 0 is the first row, tab or item.
 */
#include "file/filetextlabels.h"

#include "sheet/numberformat.h"

namespace {

// The tabs of the running costs that have a name of their own.
const char* const kCostTabs[] = {"管理費", "地代", "修理費", "火災保険料"};
// Must equal the entries of kCostTabs, since CostItem indexes that array below this count.
constexpr int kCostTabCount = 4;
// The named other-cost lines follow the six fixed ones, so ExpenseOtherName(0) labels Row(7) and
// index 7 labels Row(14).
constexpr int kFixedExpenseLines = 6;

// "place" + "の" + field, as a window's row, tab or dialog and its field.
CString Of(const CString& strPlace, const char* pszField)
{
    return strPlace + "の" + pszField;
}

CString Numbered(const char* pszPlace, int n)
{
    return pszPlace + FormatFullWidthNumber(n);
}

CString Row(int n)
{
    return FormatFullWidthNumber(n) + "行目";
}

CString Nth(int n)
{
    return FormatFullWidthNumber(n) + "番目";
}

} // namespace

namespace TextLabel {

CString ProjectName()
{
    return "プロジェクト名";
}

CString LogoFile()
{
    return "図案ファイル名";
}

CString SubTitle(int i)
{
    // Indices 0 to 3 become rows 1 to 4; every index from 4 up gives the one cover heading.
    return i < 4 ? Of(Row(i + 1), "サブタイトル") : CString("帳票表紙の見出し");
}

CString FileName(int i)
{
    return i == 0 ? CString("現在の税率ファイル") : Of(Nth(i + 1), "ファイル名");
}

CString Depreciation(int i)
{
    return Of(Row(i + 1), "償却項目名");
}

CString Loan(int i)
{
    return Of(i == 8 ? CString("自動借入金") : Numbered("借入金－", i + 1), "金融機関名");
}

CString RentalType(int i)
{
    return Of(Numbered("番号", i + 1), "タイプの名称");
}

CString ExpenseOtherName(int i)
{
    return Of(Row(kFixedExpenseLines + i + 1), "項目名");
}

CString ExpenseOtherComment(int i)
{
    return Of(Row(kFixedExpenseLines + i + 1), "コメント（内容欄）");
}

CString CostItem(int i)
{
    // Past the named tabs the other costs are numbered from one: i = 4 gives the first, i = 5 the
    // second.
    return Of(i < kCostTabCount ? CString(kCostTabs[i]) : Numbered("その他の経費", i - kCostTabCount + 1), "名称");
}

CString RentalCategory(int i)
{
    return Of(Nth(i + 1), "種別");
}

CString OtherIncome(int i)
{
    return Of(Numbered("その他の収入", i + 1), "名称");
}

CString RestOther(int i)
{
    return Of(Numbered("ﾌﾟﾛｼﾞｪｸﾄ外の項目", i + 1), "名称");
}

CString RestOtherComment(int i)
{
    static const char* const kFixedLines[] = {"近隣対策費", "不動産手数料"};
    // Only 0 and 1 name fixed lines; from 2 on the label counts by position, so i = 2 names the
    // third.
    return i < 2 ? Of(kFixedLines[i], "コメント（内容欄）") : Of(Nth(i + 1), "コメント");
}

} // namespace TextLabel
