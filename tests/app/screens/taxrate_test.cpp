// The tax-rate windows of one record each: captions, ranges, mirrored
// bounds, derived tiers, the area factor and the stores.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/common/classobject.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/taxparentframe.h"
#include "app/taxopt/taxbracketpane.h"
#include "app/taxopt/taxresidenceview.h"
#include "file/filetax.h"
#include "platform/resource.h"
#include "result/calc/tavcalc.h"
#include "result/calc/yearbalance.h"
#include "tests/app/screentest.h"
#include "tax/taxbusiness.h"
#include "tax/taxconsumption.h"
#include "tax/taxcorporation.h"
#include "tax/taxlandprice.h"
#include "tax/taxlicense.h"
#include "tax/taxmunicipal.h"

namespace {

// Fixture for the single-record tax-rate windows. Each test opens a window by its command ID,
// types through ScreenTest's Type, presses toolbar buttons, and reads results from m_pDoc's
// records and from the message boxes captured in m_boxes.
class TaxRateScreenTest : public ScreenTest {
protected:
    // Returns null when Open yields no frame, so callers ASSERT_NE on the result before typing
    // into it.
    CFormWidget* OpenForm(UINT nID)
    {
        CTavrinFormParentFrame* frame = Open(nID);
        return frame ? frame->GetActiveView() : nullptr;
    }
    // True only while an active frame exists and its command ID equals nID. A store or cancel that
    // succeeds closes the window, so !IsOpen is how the tests tell that a store was accepted.
    bool IsOpen(UINT nID) const { return Active() && Active()->m_nCommandID == int(nID); }
    static CString Text(CFormWidget* form, UINT nID) { return form->GetDlgItemText(nID); }
    // The fraction that window nWindow keeps from edit nNumeratorID and the next.
    std::pair<double, double> StoredFraction(UINT nWindow, UINT nNumeratorID) const
    {
        // The city-planning window (20201) holds a single fraction, so its numerator ID is
        // ignored. For every other window the municipal record is read: numerator edit 10007
        // selects the new-house pair, and any other ID selects the residential-land pair. For
        // example, (20200, 10002) gives the municipal house-land numerator and denominator.
        if (nWindow == 20201) {
            const CTaxCityPlanClass& cityPlan = *m_pDoc->GetTaxCityPlan();
            return {cityPlan.m_dHouseLandNumerator, cityPlan.m_dHouseLandDenominator};
        }
        const CTaxMunicipalClass& municipal = *m_pDoc->GetTaxMunicipal();
        if (nNumeratorID == 10007) return {municipal.m_dNewHouseNumerator, municipal.m_dNewHouseDenominator};
        return {municipal.m_dHouseLandNumerator, municipal.m_dHouseLandDenominator};
    }
};

// Compared byte for byte with the captured box texts, so the wording must match the window's
// question exactly. The municipal and city-planning windows ask it when a residential-land
// fraction part is 0.
const char* const kHouseLandQuestion =
    "住宅用地特例の分子または分母が 0になっているため、住宅用地特例の計算を行うことはできません。"
    "このままの設定でよろしいですか？\n（＜はい＞－設定を保管して編集画面を閉じる。＜いいえ＞－編集画面に戻る。）";
// Asked by the municipal window when a part of the pair at 10007/10008 is 0. It comes after the
// house-land question when both apply.
const char* const kNewHouseQuestion =
    "新築住宅特例の分子または分母が 0になっているため、新築住宅特例の計算を行うことはできません。"
    "このままの設定でよろしいですか？\n（＜はい＞－設定を保管して編集画面を閉じる。＜いいえ＞－編集画面に戻る。）";

// One window by command ID, its expected caption, and the screenshot name, which also serves as
// the trace label.
struct WindowCase {
    UINT nID;
    const char* pszCaption;
    const char* shot;
};

// The first test subtracts 20200 from each ID to get the index passed to IsTaxEdited, so 20206
// checks index 6.
const WindowCase kWindows[] = {
    {20200, "税率－固定資産税", "tax_municipal"},    {20201, "税率－都市計画税", "tax_cityplan"},     {20203, "税率－事業税", "tax_business"},
    {20204, "税率－面積換算係数", "tax_businessplace"}, {20205, "税率－減価償却", "tax_depreciation"}, {20206, "税率－消費税", "tax_consumption"},
    {20207, "税率－地価税", "tax_landprice"},    {20208, "税率－登録免許税", "tax_license"},      {20209, "税率－不動産取得税", "tax_realtyget"},
    {20210, "税率－法人税", "tax_corporation"},  {20213, "税率－繰越欠損", "tax_transfer"},
};

// OK with nothing typed must close the window and leave IsTaxEdited false: a store that changes no
// value does not mark the table.
TEST_F(TaxRateScreenTest, EveryWindowOpensWithItsCaptionAndStoresUnchangedWithoutFlag)
{
    for (const WindowCase& c : kWindows) {
        // All windows share one test body, so the trace names the window whose check failed.
        SCOPED_TRACE(c.shot);
        ASSERT_NE(OpenForm(c.nID), nullptr);
        EXPECT_EQ(Caption(), CString(c.pszCaption));
        Shot(c.shot);
        Toolbar(ID_DATA_SAVE);
        EXPECT_FALSE(IsOpen(c.nID));
        EXPECT_FALSE(m_pDoc->IsTaxEdited(c.nID - 20200));
    }
}

// Leaving an edit: every field of 事業税, 都市計画税, 消費税 and 法人税 that
// keeps what was typed (rates, fraction parts, ratios) leaves a sign, an
// exponent and a separator as they are and rewrites only an empty text, or
// nothing at all; amounts and plain numbers show the value. The store takes
// the same number either way.
TEST_F(TaxRateScreenTest, LeavingAnEditKeepsWhatWasTypedWhereTheFieldDoes)
{
    // A sign, an exponent and a comma separator. Each case row lists, in the same order, what its
    // edit shows after leaving it.
    const char* const kTyped[] = {"+3", "1.5e1", "1,0"};
    // pszKind is used only in the trace label. "not rewritten" rows keep even an emptied text as
    // the edit's own full-width space, while "kept" rows turn it into a number.
    const struct {
        const char* pszKind;
        UINT nWindow;
        UINT nID;
        const char* apszShown[3]; // of each of kTyped
        const char* pszEmpty;     // what an empty text becomes (the edit's own "　")
    } cases[] = {
        // 事業税: the personal rate and the income rates; the ratios, the
        // capital ratios, the last capital bound and the period.
        {"kept", 20203, 10000, {"+3", "1.5e1", "1,0"}, "0"},
        {"kept", 20203, 10004, {"+3", "1.5e1", "1,0"}, "0"},
        {"kept", 20203, 10007, {"+3", "1.5e1", "1,0"}, "0"},
        {"kept", 20203, 10009, {"+3", "1.5e1", "1,0"}, "0"},
        {"not rewritten", 20203, 10010, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10011, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10012, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10013, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10016, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10019, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10021, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10022, {"+3", "1.5e1", "1,0"}, "　"},
        {"not rewritten", 20203, 10023, {"+3", "1.5e1", "1,0"}, "　"},
        // 都市計画税: every edit; an empty fraction part becomes 1.
        {"kept", 20201, 10000, {"+3", "1.5e1", "1,0"}, "0"},
        {"kept", 20201, 10002, {"+3", "1.5e1", "1,0"}, "1"},
        {"kept", 20201, 10003, {"+3", "1.5e1", "1,0"}, "1"},
        {"kept", 20201, 10005, {"+3", "1.5e1", "1,0"}, "0"},
        // 消費税: the rate.
        {"kept", 20206, 10000, {"+3", "1.5e1", "1,0"}, "0"},
        // 法人税: the three rates.
        {"kept", 20210, 10002, {"+3", "1.5e1", "1,0"}, "0"},
        {"kept", 20210, 10005, {"+3", "1.5e1", "1,0"}, "0"},
        {"kept", 20210, 10007, {"+3", "1.5e1", "1,0"}, "0"},
        {"amount", 20206, 10001, {"3", "15", "10"}, "0"},
        {"amount", 20210, 10000, {"3", "15", "10"}, "0"},
        {"amount", 20203, 10003, {"3", "15", "10"}, "0"},
        {"plain", 20000, 10002, {"3", "15", "10"}, "100"},
    };
    // Each case opens its window fresh, types the three texts and then an empty one, and cancels
    // so the record is untouched. The Pump after the cancel lets the close finish before the next
    // OpenForm.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszKind) + " " + std::to_string(c.nWindow) + "/" + std::to_string(c.nID));
        CFormWidget* form = OpenForm(c.nWindow);
        ASSERT_NE(form, nullptr);
        for (int i = 0; i < 3; ++i) {
            Type(form, c.nID, kTyped[i]);
            EXPECT_EQ(Text(form, c.nID), CString(c.apszShown[i])) << kTyped[i];
        }
        Type(form, c.nID, "");
        EXPECT_EQ(Text(form, c.nID), CString(c.pszEmpty)) << "emptied";
        Toolbar(ID_DATA_CANCEL);
        Pump();
    }
    // Once the display checks pass, one store on the business window shows that the store parses
    // those spellings. "1.5e1" becomes 15 in m_dScaleRatio, "1,0" becomes 10 in the first income
    // step, and "+3" becomes 3 deferral years.
    CFormWidget* form = OpenForm(20203);
    Type(form, 10010, "1.5e1");
    Type(form, 10004, "1,0");
    Type(form, 10023, "+3");
    Toolbar(ID_DATA_SAVE);
    ASSERT_FALSE(IsOpen(20203));
    EXPECT_EQ(m_pDoc->GetTaxBusiness()->m_dScaleRatio, 15);
    EXPECT_EQ(m_pDoc->GetTaxBusiness()->m_aIncomeStep[0].m_dValue, 10);
    EXPECT_EQ(m_pDoc->GetTaxBusiness()->m_nDeferYear, 3);
}

// A value out of range: the prompt, the focus on the edit, the window open,
// the record unchanged.
struct RangeCase {
    // Window and edit the text is typed into.
    UINT nWindow;
    UINT nID;
    const char* text;
    // True when OK closes the window without showing any box.
    bool bAccepted;
};

// Pairs sit at the edges of a range. For 20205/10000, 100 is taken but 101, -1 and 1.5 are
// refused. For 20205/10001 the limit is 10, so 10.01 is refused. For 20206, "abc" is refused as no
// number at all.
const RangeCase kRanges[] = {
    {20205, 10000, "100", true},  {20205, 10000, "101", false}, {20205, 10000, "-1", false},
    {20205, 10003, "0", true},    {20205, 10003, "101", false}, {20205, 10004, "100", true},
    {20205, 10004, "100.5", false}, {20205, 10000, "1.5", false}, {20208, 10001, "100", true},
    {20208, 10001, "101", false}, {20209, 10003, "-0.1", false}, {20209, 10003, "0", true},
    {20213, 10000, "-1", false},  {20213, 10001, "100", true},  {20213, 10001, "101", false},
    {20206, 10000, "abc", false}, {20203, 10004, "-5", false},  {20203, 10010, "150", false},
    {20203, 10010, "100", true},  {20200, 10003, "-0.5", false}, {20200, 10003, "1", true},
    {20205, 10001, "10", true},   {20205, 10001, "10.01", false},
};

TEST_F(TaxRateScreenTest, RangesOfTheFields)
{
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(std::to_string(c.nWindow) + "/" + std::to_string(c.nID) + " " + c.text);
        CFormWidget* form = OpenForm(c.nWindow);
        ASSERT_NE(form, nullptr);
        // Boxes from earlier cases stay in m_texts, so they are cleared before every case.
        m_boxes.m_texts.clear();
        Type(form, c.nID, c.text);
        Toolbar(ID_DATA_SAVE);
        // Acceptance must agree in both signs: the window closed and no box shown, or the window
        // open and a box shown.
        EXPECT_EQ(!IsOpen(c.nWindow), c.bAccepted);
        EXPECT_EQ(m_boxes.m_texts.empty(), c.bAccepted);
        if (!c.bAccepted) {
            EXPECT_EQ(FocusedId(), c.nID);
            // A refused window is still open and must be cancelled, or the next OpenForm would
            // meet it.
            Toolbar(ID_DATA_CANCEL);
            Pump();
        }
    }
}

// A value out of its range is refused at its field with the range prompt:
// a negative rate, a numerator over its denominator (a bound far below 1
// named with an exponent), a negative denominator. The window stays and the
// record keeps what it had.
TEST_F(TaxRateScreenTest, OutOfRangeGetsTheRangePromptAtTheField)
{
    // pszDenominator defaults to null, so only the last case needs a fifth initializer.
    const struct {
        UINT nWindow;
        UINT nID;
        const char* text;
        const char* message;
        const char* pszDenominator = nullptr; // typed first into the next edit
    } cases[] = {
        {20203, 10000, "-5", "0 から 100 までの数値を入力してください。"},
        {20200, 10002, "7", "0 から 6 までの数値を入力してください。"},  // the sample's 1/6
        {20200, 10003, "-0.5", "0 以上の数値を入力してください。"},
        {20201, 10002, "3.5", "0 から 3 までの数値を入力してください。"}, // the sample's 1/3
        {20200, 10002, "1", "0 から 1e-300 までの数値を入力してください。", "1e-300"},
    };
    // Copies are taken before the loop so that, after every case has been cancelled, the stored
    // fields can be checked as unchanged.
    const CTaxBusinessClass business = *m_pDoc->GetTaxBusiness();
    const CTaxMunicipalClass municipal = *m_pDoc->GetTaxMunicipal();
    const CTaxCityPlanClass cityPlan = *m_pDoc->GetTaxCityPlan();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWindow) + "/" + std::to_string(c.nID) + " " + c.text);
        CFormWidget* form = OpenForm(c.nWindow);
        ASSERT_NE(form, nullptr);
        m_boxes.m_texts.clear();
        // Typing the denominator first makes it the numerator's bound. With 1e-300 the range
        // becomes 0 to 1e-300, so 1 is over it, and the prompt prints the bound as 1e-300.
        if (c.pszDenominator) Type(form, c.nID + 1, c.pszDenominator);
        Type(form, c.nID, c.text);
        Toolbar(ID_DATA_SAVE);
        // Comparing the whole list demands exactly one box. On failure, both texts are converted
        // from CP932 so they read correctly in the log.
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{c.message})
            << "expected " << CP932ToUtf8(c.message) << "\nshown " << (m_boxes.m_texts.empty() ? "none" : CP932ToUtf8(m_boxes.m_texts.back()));
        EXPECT_EQ(FocusedId(), c.nID);
        EXPECT_TRUE(IsOpen(c.nWindow));
        Toolbar(ID_DATA_CANCEL);
        Pump();
    }
    EXPECT_EQ(m_pDoc->GetTaxBusiness()->m_dPersonalRate, business.m_dPersonalRate);
    EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dHouseLandNumerator, municipal.m_dHouseLandNumerator);
    EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dHouseLandDenominator, municipal.m_dHouseLandDenominator);
    EXPECT_EQ(m_pDoc->GetTaxCityPlan()->m_dHouseLandNumerator, cityPlan.m_dHouseLandNumerator);
}

// A residential-land denominator of 0, stored after the question, makes the
// fraction count as 1, and the calculation runs on it. The sample's land is
// assessed at 72,000 thousand yen every year and is all residential land
// (75 % housing use of a mid- and high-rise fire-resistant house), the land
// rate is 1.4 %:
//   fraction 1/6:        72,000 x 1/6 x 1.4 % =   168
//   fraction 0 (as 1):   72,000 x 1   x 1.4 % = 1,008
TEST_F(TaxRateScreenTest, ZeroDenominatorCalculatesWithTheFractionAsOne)
{
    // The ASSERT stops the test if the sample does not give 168, since the expected 1,008 rests on
    // the same land and rate.
    Calculate();
    ASSERT_DOUBLE_EQ(m_pDoc->m_objCalc.GetYearRecord(1)->m_dLandFixedAssetTax, 168.0);
    CFormWidget* form = OpenForm(20200);
    Type(form, 10003, "0");
    // Answers the zero-part question Yes; without a queued Yes the store would not go through.
    m_boxes.m_answers.push_back(IDYES);
    Toolbar(ID_DATA_SAVE);
    ASSERT_FALSE(IsOpen(20200));
    ASSERT_EQ(m_pDoc->GetTaxMunicipal()->m_dHouseLandDenominator, 0.0);
    // No box may appear, so a stored 0 denominator does not stop the calculation.
    m_boxes.m_texts.clear();
    Calculate();
    EXPECT_TRUE(m_boxes.m_texts.empty());
    for (int nYear = 1; nYear <= 3; ++nYear)
        EXPECT_DOUBLE_EQ(m_pDoc->m_objCalc.GetYearRecord(nYear)->m_dLandFixedAssetTax, 1008.0) << nYear;
}

// A fraction under 1 with the numerator not over its denominator is taken
// by the window, kept by the table's file and calculated on:
//   fraction 0.25/0.5:   72,000 x 0.5 x 1.4 % = 504
TEST_F(TaxRateScreenTest, FractionOfPartsUnderOneIsTakenSavedAndCalculated)
{
    // 0.25 is not over 0.5, so no range prompt and no zero-part question are expected.
    CFormWidget* form = OpenForm(20200);
    Type(form, 10002, "0.25");
    Type(form, 10003, "0.5");
    m_boxes.m_texts.clear();
    Toolbar(ID_DATA_SAVE);
    EXPECT_TRUE(m_boxes.m_texts.empty());
    ASSERT_FALSE(IsOpen(20200));
    // The table is written to a temporary file, and the denominator is then changed to 6 in
    // memory. After LoadTaxFile, only the file can supply 0.5 again, so the check proves the file
    // kept the fraction.
    QTemporaryDir dir;
    const CString strPath = FromQString(dir.filePath("half.tax"));
    CFileTaxClass file;
    ASSERT_TRUE(file.WriteTax(strPath, &m_pDoc->m_objTaxClass));
    m_pDoc->GetTaxMunicipal()->m_dHouseLandDenominator = 6;
    ASSERT_TRUE(m_pDoc->LoadTaxFile(strPath));
    EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dHouseLandNumerator, 0.25);
    EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dHouseLandDenominator, 0.5);
    Calculate();
    EXPECT_TRUE(m_boxes.m_texts.empty());
    EXPECT_DOUBLE_EQ(m_pDoc->m_objCalc.GetYearRecord(1)->m_dLandFixedAssetTax, 504.0);
}

// A fraction part far below 1 is stored as typed and shown again with an
// exponent, never as 0, in all its digits: OK on the reopened window asks
// nothing and keeps both parts exactly. A part that is 0 asks on each OK.
TEST_F(TaxRateScreenTest, FractionPartFarBelowOneNeverShowsAsZero)
{
    // Each row gives the typed parts, the exact doubles expected in the record, and the texts
    // shown on reopening, such as "1e-07" for 1e-7.
    const struct {
        UINT nWindow;
        UINT nNumeratorID; // the denominator is the next edit
        const char* pszNumerator;
        const char* pszDenominator;
        double dNumerator;
        double dDenominator;
        const char* pszShownNumerator;
        const char* pszShownDenominator;
        const char* pszQuestion; // asked on each OK and answered Yes; null: none
    } cases[] = {
        {20200, 10002, "1e-7", "2e-7", 1e-7, 2e-7, "1e-07", "2e-07", nullptr},
        {20200, 10002, "5e-301", "1e-300", 5e-301, 1e-300, "5e-301", "1e-300", nullptr},
        {20200, 10007, "0.0000001", "0.0000002", 1e-7, 2e-7, "1e-07", "2e-07", nullptr},
        {20201, 10002, "1e-7", "2e-7", 1e-7, 2e-7, "1e-07", "2e-07", nullptr},
        {20201, 10002, "5e-301", "1e-300", 5e-301, 1e-300, "5e-301", "1e-300", nullptr},
        {20201, 10002, "1.23456789e-7", "2e-7", 1.23456789e-7, 2e-7, "1.23456789e-07", "2e-07", nullptr},
        {20200, 10002, "0", "2e-7", 0, 2e-7, "0", "2e-07", kHouseLandQuestion},
        {20200, 10007, "1e-7", "0", 1e-7, 0, "1e-07", "0", kNewHouseQuestion},
        {20201, 10002, "5e-301", "0", 5e-301, 0, "5e-301", "0", kHouseLandQuestion},
    };
    // Originals are restored before each case, so an earlier 0 part or tiny fraction cannot change
    // the next case's questions or ranges.
    const CTaxMunicipalClass municipal = *m_pDoc->GetTaxMunicipal();
    const CTaxCityPlanClass cityPlan = *m_pDoc->GetTaxCityPlan();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWindow) + "/" + std::to_string(c.nNumeratorID) + " " + c.pszNumerator + " / " +
                     c.pszDenominator);
        *m_pDoc->GetTaxMunicipal() = municipal;
        *m_pDoc->GetTaxCityPlan() = cityPlan;
        // Empty when no question is expected. It is compared with all box texts joined together,
        // so any extra box fails the check.
        const std::string asked = c.pszQuestion ? CP932ToUtf8(c.pszQuestion) : "";
        // Queues Yes only when a question is expected, presses OK, then checks the boxes, the
        // closed window and the exact stored pair. A refused window is cancelled so the next
        // OpenForm is not blocked.
        const auto store = [&] {
            m_boxes.m_texts.clear();
            if (c.pszQuestion) m_boxes.m_answers = {IDYES};
            Toolbar(ID_DATA_SAVE);
            std::string shown;
            for (const CString& text : m_boxes.m_texts) shown += CP932ToUtf8(text);
            EXPECT_TRUE(shown == asked) << "asked \"" << shown << "\", expected \"" << asked << "\"";
            EXPECT_FALSE(IsOpen(c.nWindow)) << "refused";
            if (IsOpen(c.nWindow)) Toolbar(ID_DATA_CANCEL);
            EXPECT_EQ(StoredFraction(c.nWindow, c.nNumeratorID), std::make_pair(c.dNumerator, c.dDenominator));
        };
        CFormWidget* form = OpenForm(c.nWindow);
        ASSERT_NE(form, nullptr);
        Type(form, c.nNumeratorID, c.pszNumerator);
        Type(form, c.nNumeratorID + 1, c.pszDenominator);
        // First store, straight after typing.
        store();
        form = OpenForm(c.nWindow);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Text(form, c.nNumeratorID), CString(c.pszShownNumerator));
        EXPECT_EQ(Text(form, c.nNumeratorID + 1), CString(c.pszShownDenominator));
        // Second store, on the reopened window with nothing typed. The shown text must read back
        // as the same doubles, and any question is asked again.
        store();
    }
}

// A table file holding a figure out of its range opens; the calculation
// does not run and names the window, the field and the value (never a file
// that failed to load).
TEST_F(TaxRateScreenTest, CalculationRefusesAFigureOutOfRangeByWindowFieldAndValue)
{
    // Builds the expected calculation refusal: window caption, field label, the value as text and
    // the range prompt, then a line break and the instruction naming the window again.
    const auto message = [](const char* pszWindow, const char* pszField, const char* pszValue, const char* pszRange) {
        return CString(pszWindow) + " の「" + pszField + "」に、計算に使えない値 " + pszValue +
               " が設定されています。" + pszRange + "\n" + pszWindow +
               " の画面で設定し直してから、計算処理を行ってください。";
    };
    const char* kPercent = "0 から 100 までの数値を入力してください。";
    const char* kNotNegative = "0 以上の数値を入力してください。";
    const struct {
        const char* pszCase;
        // Applied to a table freshly read from the application's own tax file, so each case
        // changes exactly one figure.
        std::function<void(CTaxClassObject&)> spoil;
        CString expected;
    } cases[] = {
        {"land rate 140 %", [](CTaxClassObject& t) { t.m_pTaxMunicipal->m_dLandRate = 140; },
         message("税率－固定資産税", "土地について　税率：", "140", kPercent)},
        {"fraction 6/1",
         [](CTaxClassObject& t) {
             // Numerator 6 over denominator 1. The numerator's range is bounded by the
             // denominator, so the message gives 0 to 1.
             t.m_pTaxMunicipal->m_dHouseLandNumerator = 6;
             t.m_pTaxMunicipal->m_dHouseLandDenominator = 1;
         },
         message("税率－固定資産税", "土地について　住宅用地の特例：　分子：", "6",
                 "0 から 1 までの数値を入力してください。")},
        {"denominator -0.5", [](CTaxClassObject& t) { t.m_pTaxCityPlan->m_dHouseLandDenominator = -0.5; },
         message("税率－都市計画税", "土地について　分母：", "-0.5", kNotNegative)},
        {"numerator 1 over a denominator of 1e-300",
         [](CTaxClassObject& t) { t.m_pTaxCityPlan->m_dHouseLandDenominator = 1e-300; },
         message("税率－都市計画税", "土地について　住宅用地の特例：　分子：", "1",
                 "0 から 1e-300 までの数値を入力してください。")},
        {"business rate -5", [](CTaxClassObject& t) { t.m_pTaxBusiness->m_dPersonalRate = -5; },
         message("税率－事業税", "個人事業税について　税率：", "-5", kPercent)},
        {"corporation rate 1e308", [](CTaxClassObject& t) { t.m_pTaxCorporation->m_adCapitalStep[1][0] = 1e308; },
         message("税率－法人税", "税率（2番目）", "1e+308", kPercent)},
        {"acquisition standard ratio 101 %",
         [](CTaxClassObject& t) { t.m_pTaxRealtyGet->m_dStandardRatio = 101; },
         message("税率－不動産取得税", "土地について　課税標準額：　固定資産税評価額の", "101", kPercent)},
        {"loss years 150", [](CTaxClassObject& t) { t.m_pTaxTransfer->m_nCorporateYear = 150; },
         message("税率－繰越欠損", "法人について　繰越欠損できる年数：", "150",
                 "0 から 100 までの整数を入力してください。")},
        {"income-tax rate 140 % in row 3", [](CTaxClassObject& t) { t.m_pTaxIncome->m_aStep[2].m_dRate = 140; },
         message("税率－所得税", "税率（3番目）", "140", kPercent)},
        {"prefectural deduction -1", [](CTaxClassObject& t) { t.m_pTaxPrefectural->m_aStep[0].m_dDeduction = -1; },
         message("税率－住民税", "道府県民税　控除額（1番目）", "-1", kNotNegative)},
        {"inhabitant-tax reduction until year -1",
         [](CTaxClassObject& t) { t.m_pTaxIncome->m_anReductionYear[1] = -1; },
         message("税率－住民税", "定率減税　適用", "-1", "0 以上の整数を入力してください。")},
        {"non-residential factor -0.5 in row 2",
         [](CTaxClassObject& t) { t.m_pTaxStandardMoney->m_aBusinessLevel[1].m_dRate = -0.5; },
         message("税率－課税標準額", "非住宅部分負担調整率　負担調整率（2番目）", "-0.5", kNotNegative)},
        {"a fall of 5 considered",
         [](CTaxClassObject& t) {
             // With m_nPriceDropUse at 0, the rate of 5 is checked and reported against the range
             // 0 to 1.
             t.m_pTaxStandardMoney->m_objPriceDrop.m_nPriceDropUse = 0;
             t.m_pTaxStandardMoney->m_objPriceDrop.m_dPriceDropRate = 5;
         },
         message("税率－課税標準額", "条件　価格下落率：", "5", "0 から 1 までの数値を入力してください。")},
    };
    // One path is reused, and each case overwrites the file.
    QTemporaryDir dir;
    const CString strPath = FromQString(dir.filePath("table.tax"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CTaxClassObject table;
        ASSERT_TRUE(table.CreateData());
        CFileTaxClass file;
        ASSERT_TRUE(file.ReadTax(m_app.m_strTaxFileName, &table));
        c.spoil(table);
        ASSERT_TRUE(file.WriteTax(strPath, &table));
        // The load must succeed even though a figure is out of range; only the calculation refuses
        // it.
        ASSERT_TRUE(m_pDoc->LoadTaxFile(strPath));
        m_boxes.m_texts.clear();
        // 5 serves as a marker: if m_nCalcResult is still 5 afterwards, OnCalcStart returned
        // before calculating.
        m_pDoc->m_nCalcResult = 5;
        m_pDoc->OnCalcStart();
        EXPECT_EQ(m_pDoc->m_nCalcResult, 5); // not run
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{c.expected});
    }
}

// A table read from its file is calculated on, whatever its figures: one
// whose every figure is 0 (a blank table saved) gets no message that the
// file failed to load.
TEST_F(TaxRateScreenTest, TableOfZerosReadIsCalculatedOn)
{
    // CreateData alone leaves the figures that are written out. The test expects the land rate to
    // read back as 0.
    CTaxClassObject blank;
    ASSERT_TRUE(blank.CreateData());
    QTemporaryDir dir;
    const CString strPath = FromQString(dir.filePath("zeros.tax"));
    CFileTaxClass file;
    ASSERT_TRUE(file.WriteTax(strPath, &blank));
    ASSERT_TRUE(m_pDoc->LoadTaxFile(strPath));
    EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dLandRate, 0.0);
    m_boxes.m_texts.clear();
    // Reset first, so a 13006 left over from an earlier step cannot decide the check.
    m_pDoc->m_objCalc.m_nMessageID = 0;
    m_pDoc->OnCalcStart();
    EXPECT_NE(m_pDoc->m_objCalc.m_nMessageID, 13006);
    CString failed;
    // The text of string resource 13006. No captured box may equal it.
    failed.LoadString(13006);
    for (const CString& text : m_boxes.m_texts) EXPECT_NE(text, failed);
    // A non-zero result shows the calculation ran.
    EXPECT_NE(m_pDoc->m_nCalcResult, 0);
}

// A document no table was read into is refused by the calculation until a
// tax-rate window stores a changed figure: the table is then the one entered.
TEST_F(TaxRateScreenTest, TableEnteredInTheWindowsIsCalculatedOn)
{
    CString failed;
    failed.LoadString(13006);
    // The consumption window takes a rate of 8 in edit 10000. The residence window takes 4.5 in
    // edit 10015 of its first bracket pane.
    const struct {
        UINT nWindow;
        std::function<void()> enter;
    } windows[] = {
        {20206, [this] { Type(OpenForm(20206), 10000, "8"); }},
        {20211,
         [this] {
             // The residence view holds bracket panes rather than plain edits, so it is cast in
             // order to reach BracketPane(0). Pump runs pending events before typing.
             auto* view = dynamic_cast<CTaxResidenceView*>(OpenForm(20211));
             ASSERT_NE(view, nullptr);
             Pump();
             Type(view->BracketPane(0), 10015, "4.5");
         }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.nWindow);
        // Clearing the flag makes the document behave as if no table had been read into it. The
        // calculation must then show only the 13006 text.
        m_pDoc->m_objTaxClass.m_bHoldsTable = false;
        m_boxes.m_texts.clear();
        m_pDoc->OnCalcStart();
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{failed});
        // Opening the window and pressing OK with nothing typed must leave the flag clear.
        OpenForm(w.nWindow);
        Toolbar(ID_DATA_SAVE);
        EXPECT_FALSE(m_pDoc->m_objTaxClass.m_bHoldsTable) << "nothing entered";
        // A typed change, once stored, sets m_bHoldsTable, and the next calculation shows no box
        // and produces a result.
        w.enter();
        Toolbar(ID_DATA_SAVE);
        EXPECT_FALSE(IsOpen(w.nWindow));
        EXPECT_TRUE(m_pDoc->m_objTaxClass.m_bHoldsTable);
        m_boxes.m_texts.clear();
        m_pDoc->OnCalcStart();
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{});
        EXPECT_NE(m_pDoc->m_nCalcResult, 0);
    }
}

// Answers are queued in the order the questions come. The first OK asks the house-land question
// and gets No, so focus returns to the denominator. The second OK gets Yes for house land and then
// No for the new-house question, so focus goes to 10007. The third OK gets two Yes answers, and
// the zeros are stored and marked edited.
TEST_F(TaxRateScreenTest, ZeroFractionNeedsConsent)
{
    CFormWidget* form = OpenForm(20200);
    Type(form, 10002, "1");
    Type(form, 10003, "0");
    m_boxes.m_answers.push_back(IDNO);
    Toolbar(ID_DATA_SAVE);
    ASSERT_TRUE(IsOpen(20200));
    EXPECT_EQ(m_boxes.m_texts.back(), CString(kHouseLandQuestion));
    EXPECT_EQ(FocusedId(), 10003u);
    m_boxes.m_answers.push_back(IDYES);
    Type(form, 10007, "0");
    m_boxes.m_answers.push_back(IDNO);
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(m_boxes.m_texts.back(), CString(kNewHouseQuestion));
    EXPECT_EQ(FocusedId(), 10007u);
    m_boxes.m_answers.push_back(IDYES);
    m_boxes.m_answers.push_back(IDYES);
    Toolbar(ID_DATA_SAVE);
    EXPECT_FALSE(IsOpen(20200));
    EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dHouseLandDenominator, 0.0);
    EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dNewHouseNumerator, 0.0);
    EXPECT_TRUE(m_pDoc->IsTaxEdited(0));

    // On the city-planning window an emptied denominator shows 1, so only the numerator of 0
    // raises the question. No keeps the window open with focus on that numerator.
    form = OpenForm(20201);
    Type(form, 10003, "");
    EXPECT_EQ(Text(form, 10003), "1");
    Type(form, 10002, "0");
    m_boxes.m_answers.push_back(IDNO);
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(FocusedId(), 10002u);
    EXPECT_TRUE(IsOpen(20201));
}

// Depreciation edit 10000 shows at once in 10005, and an emptied text shows 0 there.
TEST_F(TaxRateScreenTest, LowerBoundsMirrorTheUppers)
{
    CFormWidget* form = OpenForm(20205);
    Type(form, 10000, "12");
    EXPECT_EQ(Text(form, 10005), "12");
    Type(form, 10000, "");
    EXPECT_EQ(Text(form, 10005), "0");
    Toolbar(ID_DATA_CANCEL);

    form = OpenForm(20203);
    // Each pair is an upper bound and the lower bound below it that mirrors it. After the store,
    // the income steps' lower bounds take 3000 and the last income step keeps -1 as its open upper
    // bound.
    const UINT mirrors[][2] = {{10003, 10005}, {10006, 10008}, {10015, 10017}, {10018, 10020}};
    for (const auto& m : mirrors) Type(form, m[0], "3000");
    for (const auto& m : mirrors) EXPECT_EQ(Text(form, m[1]), "3,000") << m[1];
    Toolbar(ID_DATA_SAVE);
    const CTaxBusinessClass& business = *m_pDoc->GetTaxBusiness();
    EXPECT_EQ(business.m_aIncomeStep[1].m_dLower, 3000.0);
    EXPECT_EQ(business.m_aIncomeStep[2].m_dLower, 3000.0);
    EXPECT_EQ(business.m_aIncomeStep[2].m_dUpper, -1.0);
    EXPECT_EQ(business.m_aCapitalStep[2].m_dLower, 3000.0);

    // Odd values are planted in the record before opening. After the store, the first lower bound
    // is 0 and the last upper bound is -1 again, whatever the record held.
    m_pDoc->GetTaxLandPrice()->m_aCapitalStep[0].m_dLower = 5;
    m_pDoc->GetTaxLandPrice()->m_aCapitalStep[2].m_dUpper = 7;
    form = OpenForm(20207);
    Type(form, 10002, "100000");
    EXPECT_EQ(Text(form, 10004), "100,000");
    Toolbar(ID_DATA_SAVE);
    const CTaxLandPriceClass& land = *m_pDoc->GetTaxLandPrice();
    EXPECT_EQ(land.m_aCapitalStep[1].m_dLower, 100000.0);
    EXPECT_EQ(land.m_aCapitalStep[0].m_dLower, 0.0);
    EXPECT_EQ(land.m_aCapitalStep[2].m_dUpper, -1.0);
}

// Limit 100000 typed in 10000 shows in 10003 and 10006, and limit 8000 typed in 10001 shows in
// 10004. The stored 3×6 tiers use -1 for an open bound. Column 3 is checked only for tier 1, where
// 42, set directly in the record, must survive the store.
TEST_F(TaxRateScreenTest, CorporationTiersFromTheLimits)
{
    CFormWidget* form = OpenForm(20210);
    Type(form, 10000, "100000");
    EXPECT_EQ(Text(form, 10003), "100,000");
    EXPECT_EQ(Text(form, 10006), "100,000");
    Type(form, 10001, "8000");
    EXPECT_EQ(Text(form, 10004), "8,000");
    Type(form, 10002, "15");
    Type(form, 10005, "23.2");
    Type(form, 10007, "23.2");
    m_pDoc->GetTaxCorporation()->m_adCapitalStep[1][3] = 42;
    Toolbar(ID_DATA_SAVE);
    const double expected[3][6] = {
        {15, 0, 100000, 0, 0, 8000}, {23.2, 0, 100000, 42, 8000, -1}, {23.2, 100000, -1, 0, -1, -1}};
    const auto& tiers = m_pDoc->GetTaxCorporation()->m_adCapitalStep;
    for (int t = 0; t < 3; ++t)
        for (int v = 0; v < 6; ++v)
            if (v != 3 || t == 1) {
                EXPECT_EQ(tiers[t][v], expected[t][v]) << t << "," << v;
            }
}

// A factor of 0 or below is refused with 10020; a valid one converts the areas.
TEST_F(TaxRateScreenTest, AreaFactorAboveZero)
{
    // The old factor is kept to show that each refused store leaves the record as it was. An empty
    // text is refused like 0.
    const double dOld = m_pDoc->GetTaxBusinessPlace()->m_dSquareMeterPerTsubo;
    for (const char* text : {"0", "-3.3", ""}) {
        SCOPED_TRACE(text);
        CFormWidget* form = OpenForm(20204);
        m_boxes.m_texts.clear();
        Type(form, 10003, text);
        Toolbar(ID_DATA_SAVE);
        ASSERT_EQ(m_boxes.m_texts.size(), 1u);
        EXPECT_EQ(m_boxes.m_texts[0], CString("１坪あたりの面積変換係数が 0になっています。この係数が 0の場合、変換計算時にエラーが起こる可能性があり"
                                               "ますので、0より大きい数値を入力してください。"));
        EXPECT_EQ(FocusedId(), 10003u);
        EXPECT_TRUE(IsOpen(20204));
        EXPECT_EQ(m_pDoc->GetTaxBusinessPlace()->m_dSquareMeterPerTsubo, dOld);
        Toolbar(ID_DATA_CANCEL);
    }
    CFormWidget* form = OpenForm(20204);
    Type(form, 10003, "3");
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(m_pDoc->GetTaxBusinessPlace()->m_dSquareMeterPerTsubo, 3.0);
}

// 消費税 and 不動産取得税 check before they cancel: a letter gets the parse
// prompt and the window stays with the letter in its edit; valid texts are
// dropped and the window closes. 登録免許税 cancels unchecked.
TEST_F(TaxRateScreenTest, CancelChecksFirstWhereTheWindowSaysSo)
{
    // Edit 10000 takes 9 and edit 10002 takes a letter. Cancel must show the parse prompt and
    // leave both texts as typed. Once the letter becomes 5, cancel closes silently, and the rate
    // and the edited flags for indexes 6 and 9 stay unchanged.
    const double dRate = m_pDoc->GetTaxConsumption()->m_dRate;
    for (UINT nID : {20206u, 20209u}) {
        SCOPED_TRACE(nID);
        CFormWidget* form = OpenForm(nID);
        Type(form, 10000, "9");
        Type(form, 10002, "x");
        m_boxes.m_texts.clear();
        Toolbar(ID_DATA_CANCEL);
        ASSERT_TRUE(IsOpen(nID));
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"数値を入力してください。"});
        EXPECT_EQ(Text(form, 10000), "9") << "reloaded";
        EXPECT_EQ(Text(form, 10002), "x") << "reloaded";
        Type(form, 10002, "5");
        m_boxes.m_texts.clear();
        Toolbar(ID_DATA_CANCEL);
        EXPECT_FALSE(IsOpen(nID));
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{});
    }
    EXPECT_EQ(m_pDoc->GetTaxConsumption()->m_dRate, dRate);
    EXPECT_FALSE(m_pDoc->IsTaxEdited(6));
    EXPECT_FALSE(m_pDoc->IsTaxEdited(9));

    // The registration window closes on cancel even with a letter in its edit, and shows no box.
    CFormWidget* form = OpenForm(20208);
    Type(form, 10000, "x");
    m_boxes.m_texts.clear();
    Toolbar(ID_DATA_CANCEL);
    EXPECT_FALSE(IsOpen(20208));
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{});
}

TEST_F(TaxRateScreenTest, PreviousAndNextAtTheEnds)
{
    // Previous on 20200 and Next on 20213 leave the window open. Next from 20201 stores the typed
    // 0.4 first.
    OpenForm(20200);
    Toolbar(ID_DATA_PREV);
    EXPECT_TRUE(IsOpen(20200));
    CFormWidget* form = OpenForm(20201);
    Type(form, 10000, "0.4");
    Toolbar(ID_DATA_NEXT);
    EXPECT_EQ(m_pDoc->GetTaxCityPlan()->m_dLandRate, 0.4);
    OpenForm(20213);
    Toolbar(ID_DATA_NEXT);
    EXPECT_TRUE(IsOpen(20213));
}

TEST_F(TaxRateScreenTest, ChangedRateMovesTheResult)
{
    // Sums sales consumption tax over years 0 to kYears, skipping any year with no record.
    const auto consumptionTax = [this] {
        double dTotal = 0;
        for (int nYear = 0; nYear <= kYears; ++nYear)
            if (const CYearBalanceClass* r = m_pDoc->m_objCalc.GetYearRecord(nYear)) dTotal += r->m_dSalesConsumptionTax;
        return dTotal;
    };
    Calculate();
    const double dBefore = consumptionTax();
    // Opened through Command, so the view is taken from the active frame rather than from
    // OpenForm.
    Command(ID_TAX_MUNICIPAL + 6);
    CFormWidget* form = Active()->GetActiveView();
    // A rate of 20 typed here and stored must make the next calculation's total consumption tax
    // larger.
    Type(form, 10000, "20");
    Toolbar(ID_DATA_SAVE);
    Calculate();
    EXPECT_GT(consumptionTax(), dBefore);
}

} // namespace
