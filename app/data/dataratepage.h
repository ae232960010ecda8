// The page base of four-step change schedules: in each step an amount rises
// or falls by a percentage every N years between a first and a last year.
// A derived page adds its own controls; the block of the four steps goes
// into the page's grid at the row it names.
#pragma once

#include <span>
#include <vector>

#include "app/common/formfields.h"
#include "app/common/formpages.h"
#include "data/datarate.h"

class CDataRatePage : public CFormPage {
public:
    static constexpr UINT IDC_FIRST_YEAR = 10000;  // first year of step 1
    static constexpr UINT IDC_NEXT_START = 1052;   // 1052-1054: first years of steps 2-4
    static constexpr UINT kStepIDs = 5;            // ids of step i: 10001 + 5i ... 10005 + 5i
    static constexpr UINT IDC_LAST_YEAR = 10001;
    static constexpr UINT IDC_INTERVAL = 10002;
    static constexpr UINT IDC_RATE = 10003;
    static constexpr UINT IDC_RISE = 10004;
    static constexpr UINT IDC_FALL = 10005;
    static constexpr UINT IDC_LAST_STEP_RATE = IDC_RATE + 3 * kStepIDs;
    static constexpr UINT IDC_LAST_STEP_RISE = IDC_RISE + 3 * kStepIDs;
    static constexpr UINT IDC_LAST_STEP_FALL = IDC_FALL + 3 * kStepIDs;

    // The page's own controls with the block of the steps at row nRateRow,
    // in a group box of that caption. A block of levels (bLevels) shows
    // first year, last year and percentage only; the steps' intervals and
    // directions keep their values.
    CDataRatePage(std::span<const CFormControl> controls, int nRateRow, QWidget* pParent = nullptr,
                  const char* pszCaption = "上昇・下降率の設定", BOOL bLevels = FALSE);

    // The standard check of the steps (whole years, percentages 0-100) into
    // the members; on failure every step's last year, interval and percent
    // are selected.
    BOOL CheckPage() override;
    void OnControlNotify(UINT nID, UINT nCode) override;
    // Left and Right on the radios of step 4; the Tab moves at the page's
    // ends and Shift+Tab on a radio of step 4 back to its percentage.
    LRESULT OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // Where Tab leaves the page: Shift+Tab on control nFirstID goes to the
    // view's tab row, Tab on the last control of the steps (a radio of step
    // 4, or the percentage of step 4 in a block of levels) to pNext.
    void SetPageEnds(UINT nFirstID, QWidget* pTabRow, QWidget* pNext);
    // The checked radio of step 4 (rise when none is).
    QWidget* CheckedLastStepRadio() const;

    // The steps of a schedule into the controls and back (the first years
    // of steps 2-4 from the shown statics, the direction from the radios).
    void LoadSteps(const CDataRateClass& rate);
    void StoreSteps(CDataRateClass& rate) const;

    int m_anStartYear[4] = {};
    int m_anEndYear[4] = {};
    int m_anInterval[4] = {};
    double m_adRate[4] = {};

private:
    BOOL CheckStepOrder();

    BOOL IsLastStepControl(UINT nID) const;

    const BOOL m_bLevels;
    UINT m_nFirstID = 0;
    QWidget* m_pTabRow = nullptr;
    QWidget* m_pNext = nullptr;
};

// The four steps of a schedule; TRUE when one changed.
BOOL CopySteps(const CDataRateClass& from, CDataRateClass& to);
