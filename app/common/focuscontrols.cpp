/*
 * Routes the screen controls' keys and focus changes to the nearest ancestor that implements
 * CControlParent, found by walking up the parent widgets. Each control's event handler, or an
 * installed filter, first offers Tab and Shift+Tab to that parent and falls back to Qt's own
 * handling when the parent returns 0. CFocusEdit repaints its base colour from its read-only and
 * focus state and reports focus gains and losses by control id. A validator keeps an edit's text
 * within a byte limit by trimming instead of refusing input.
 */
#include "app/common/focuscontrols.h"

#include <QKeyEvent>
#include <QValidator>

#include "platform/qtstring.h"

namespace {

QColor ToQColor(COLORREF color)
{
    // A COLORREF's red, green and blue channels become an opaque QColor.
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

void SetBaseColor(QWidget* pWnd, COLORREF color)
{
    QPalette palette = pWnd->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    pWnd->setPalette(palette);
}

// Tab and Shift+Tab (Qt's Backtab) without other modifiers.
bool IsTabKey(const QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(pEvent);
    // Shift is masked out because Qt reports Shift+Tab as Backtab with Shift held; Ctrl+Tab or
    // Alt+Tab is not treated as a Tab key.
    const auto modifiers = key->modifiers() & ~Qt::ShiftModifier;
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && modifiers == Qt::NoModifier;
}

// Hands the Tab keys of the control it watches to the control's parent.
class CTabKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // A filtered control sends wParam 1.
        return HandTabToParent(static_cast<QWidget*>(pWatched), pEvent, 1);
    }
};

// The byte limit of LimitTextBytes. What was just put in ends at the cursor:
// what does not fit goes from there backwards (from the end when the text
// after the cursor alone is too long).
class CByteLimit : public QValidator {
public:
    CByteLimit(int nBytes, QObject* pParent) : QValidator(pParent), m_nBytes(nBytes) {}
    int Bytes() const { return m_nBytes; }

    State validate(QString& text, int& nPos) const override
    {
        // Text within the limit is taken unchanged; over the limit it is trimmed and still
        // accepted, so input is never refused outright.
        if (Fits(text)) return Acceptable;
        // Example with 4 bytes and half-width text: "ab" becomes "abXYcd" with the cursor at 4.
        // The tail is "cd", the longest head start that fits with it is "ab", so the cursor goes
        // to 2 and the text is "abcd".
        const QString tail = text.mid(nPos);
        nPos = FittingHead(text.left(nPos), tail);
        text = text.left(nPos) + tail;
        // The tail alone is too long, so the head shrank to nothing; now the whole text is cut
        // from its end.
        if (!Fits(text)) text.truncate(FittingHead(text, QString()));
        return Acceptable;
    }

private:
    bool Fits(const QString& text) const { return FromQString(text).GetLength() <= m_nBytes; }
    // The length of the longest start of head that fits followed by tail.
    int FittingHead(const QString& head, const QString& tail) const
    {
        // Binary search over the head's length; it relies on a shorter start never taking more
        // bytes than a longer one.
        int nLow = 0;
        int nHigh = int(head.size());
        while (nLow < nHigh) {
            // Rounding the midpoint up keeps the loop moving when nLow + 1 == nHigh, so it ends
            // with nLow == nHigh.
            const int nMid = (nLow + nHigh + 1) / 2;
            if (Fits(head.left(nMid) + tail)) nLow = nMid;
            else nHigh = nMid - 1;
        }
        // Steps back one unit when the cut would end on a high surrogate, so no character is
        // split.
        return nLow > 0 && head[nLow - 1].isHighSurrogate() ? nLow - 1 : nLow;
    }

    int m_nBytes;
};

} // namespace

void LimitTextBytes(QLineEdit* pEdit, int nBytes)
{
    const auto* old = dynamic_cast<const CByteLimit*>(pEdit->validator());
    // The same limit again is a no-op.
    if (old && old->Bytes() == nBytes) return;
    // The new validator is installed before the old one is deleted, so the edit never holds a
    // deleted validator.
    pEdit->setValidator(new CByteLimit(nBytes, pEdit));
    delete old;
}

void HandTabKeysToParent(QWidget* pControl)
{
    // The filter is parented to the control, so it is destroyed with it.
    pControl->installEventFilter(new CTabKeyFilter(pControl));
}

LRESULT MoveTabFocus(QWidget* pControl, BOOL bBack)
{
    if (!pControl || !pControl->isVisible() || !pControl->isEnabled()) return 0;
    pControl->setFocus(bBack ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // setFocus can be kept from taking effect by the kill-focus handling of the control left, so
    // the text is selected only if the focus arrived; 1 is returned either way.
    if (pControl->hasFocus()) {
        if (auto* edit = qobject_cast<QLineEdit*>(pControl)) edit->selectAll();
    }
    return 1;
}

bool HandTabToParent(QWidget* pControl, QEvent* pEvent, WPARAM wParam)
{
    if (!IsTabKey(pEvent)) return false;
    const auto* key = static_cast<const QKeyEvent*>(pEvent);
    // Backtab, or Tab with Shift held, counts as backwards.
    const bool bShift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    // 0 means there is no parent or the parent did not handle the key; the event then goes on to
    // Qt's own focus handling.
    if (SendKeyToParent(pControl, WM_TAB_KEY, wParam, bShift ? 1 : 0) == 0) return false;
    pEvent->accept();
    return true;
}

void SetDlgCtrlID(QWidget* pWnd, UINT nID)
{
    pWnd->setObjectName(QString::number(nID));
}

UINT GetDlgCtrlID(const QWidget* pWnd)
{
    // A name that is not a number gives 0.
    return pWnd->objectName().toUInt();
}

LRESULT CControlParent::OnControlKey(QWidget*, UINT, WPARAM, LPARAM)
{
    // Handles nothing, so every key goes on to the control's own handling.
    return 0;
}

void CControlParent::OnControlNotify(UINT, UINT) {}

void CControlParent::OnControlScroll(UINT, UINT, int) {}

CControlParent* FindControlParent(const QWidget* pControl)
{
    // The search starts at the parent widget, so a control is never its own parent.
    for (QWidget* p = pControl->parentWidget(); p; p = p->parentWidget()) {
        if (auto* parent = dynamic_cast<CControlParent*>(p)) return parent;
    }
    return nullptr;
}

LRESULT SendKeyToParent(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CControlParent* parent = FindControlParent(pControl);
    return parent ? parent->OnControlKey(pControl, nMessage, wParam, lParam) : 0;
}

CFocusEdit::CFocusEdit(QWidget* pParent) : QLineEdit(pParent)
{
    Paint();
}

void CFocusEdit::SetShownOnly(BOOL bShownOnly)
{
    setReadOnly(bShownOnly != FALSE);
    // A shown-only edit also leaves the tab order.
    setFocusPolicy(bShownOnly ? Qt::NoFocus : Qt::StrongFocus);
    Paint();
}

void CFocusEdit::Paint()
{
    // Read-only wins over focus; focus only matters for an editable edit.
    SetBaseColor(this, isReadOnly() ? kShownOnlyColor : m_bFocused ? kFocusColor : kNormalColor);
}

bool CFocusEdit::event(QEvent* pEvent)
{
    // A Shift press is reported with wParam 1, whatever the parent returns, and the key still
    // reaches QLineEdit.
    if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Shift)
        SendKeyToParent(this, WM_SHIFT_KEY, 1);
    // The edit sends VK_TAB as wParam where the other controls send 1.
    if (HandTabToParent(this, pEvent, VK_TAB)) return true;
    return QLineEdit::event(pEvent);
}

void CFocusEdit::focusInEvent(QFocusEvent* pEvent)
{
    // The base handler runs first, then the colour, then the parent is notified with the focus
    // already painted.
    QLineEdit::focusInEvent(pEvent);
    m_bFocused = TRUE;
    Paint();
    if (CControlParent* parent = FindControlParent(this)) parent->OnControlNotify(GetDlgCtrlID(this), EN_SETFOCUS);
}

// The parent's kill-focus handling runs first; a text it left empty becomes
// one full-width space.
void CFocusEdit::focusOutEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusOutEvent(pEvent);
    m_bFocused = FALSE;
    Paint();
    if (CControlParent* parent = FindControlParent(this)) parent->OnControlNotify(GetDlgCtrlID(this), EN_KILLFOCUS);
    if (text().isEmpty()) setText(QStringLiteral(u"\u3000"));
}

CFocusComboBox::CFocusComboBox(QWidget* pParent) : QComboBox(pParent)
{
    SetBaseColor(this, CFocusEdit::kNormalColor);
}

bool CFocusComboBox::event(QEvent* pEvent)
{
    if (HandTabToParent(this, pEvent, 1)) return true;
    return QComboBox::event(pEvent);
}

void CFocusComboBox::showPopup()
{
    // The callback runs before the list is shown.
    if (m_onDropDown) m_onDropDown();
    QComboBox::showPopup();
}

// The popup list takes the focus while open; only leaving the box counts.
void CFocusComboBox::focusOutEvent(QFocusEvent* pEvent)
{
    QComboBox::focusOutEvent(pEvent);
    if (pEvent->reason() != Qt::PopupFocusReason && m_onKillFocus) m_onKillFocus();
}

CArrowRadioButton::CArrowRadioButton(const QString& strText, QWidget* pParent) : QRadioButton(strText, pParent) {}

bool CArrowRadioButton::event(QEvent* pEvent)
{
    if (HandTabToParent(this, pEvent, 1)) return true;
    return QRadioButton::event(pEvent);
}

void CArrowRadioButton::keyPressEvent(QKeyEvent* pEvent)
{
    const int key = pEvent->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Left and Right go to the parent as VK_LEFT and VK_RIGHT; only when it handles them does
        // the radio button's own arrow handling not run.
        if (SendKeyToParent(this, WM_ARROW_KEY, key == Qt::Key_Left ? VK_LEFT : VK_RIGHT) != 0) return;
    }
    QRadioButton::keyPressEvent(pEvent);
}
