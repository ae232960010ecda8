// The basic-conditions form: project name, subtitles, taxation and
// consumption-tax methods, business share, input method of amounts and the
// loss carry-forward and carry-back settings.
#pragma once

#include "app/common/formreactions.h"
#include "app/common/recordformview.h"
#include "app/data/dataparentframe.h"
#include "data/databasic.h"

class CTavrinProjectView : public CRecordFormView<CDataParentView, CDataBasicClass> {
public:
    CTavrinProjectView();

    // The basic record and the project's title.
    BOOL StoreData() override;
    void OnControlNotify(UINT nID, UINT nCode) override;

protected:
    void ShowRecord() override;

private:
    static const CControlReaction<CTavrinProjectView> s_reactions[];

    // The check box 1472 is usable only for a corporation of capital up to
    // 100 million yen (selection 1 of 10001); otherwise it is cleared.
    void ApplyCarryBackRule();
    // Button 1296 is shown while the ratio is not exactly 100.
    void ShowBusinessRateButton(double dRatio);
    void TakeBusinessRatio();
    // The name left in its edit titles the project at once.
    void TakeProjectName();
    void RunBusinessRate();
};
