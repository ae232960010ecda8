/*
 * A modal progress dialog for a long calculation: a label naming the current step, a painted bar
 * and a cancel button. SetProgress loads the step text from a string resource, moves the bar and
 * pumps pending events, so the dialog repaints and a cancel click is delivered while the
 * calculation runs on the same thread. OnCancel only sets m_bCancel and hides the dialog; stopping
 * is left to whoever reads that flag.
 */
#include "app/shell/calcprogressdlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qtstring.h"

CProgressBarWnd::CProgressBarWnd(QWidget* pParent) : QWidget(pParent)
{
    setMinimumSize(240, 18);
}

void CProgressBarWnd::SetPercent(int nPercent)
{
    // Out-of-range values are clamped, so 150 draws a full bar and -5 an empty one.
    m_nPercent = std::clamp(nPercent, 0, 100);
    update();
}

void CProgressBarWnd::paintEvent(QPaintEvent*)
{
    // The done part yellow, the rest white, each outlined in black.
    QPainter painter(this);
    const QRect client = rect().adjusted(0, 0, -1, -1);
    // Integer arithmetic truncates: a 240-pixel widget gives a client width of 239, so 50 percent
    // splits at 119.
    const int nSplit = client.left() + m_nPercent * client.width() / 100;
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 0));
    // At 0 percent no yellow rectangle is drawn at all.
    if (nSplit > client.left()) painter.drawRect(QRect(client.topLeft(), QPoint(nSplit, client.bottom())));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(nSplit, client.top()), client.bottomRight()));
}

CCalcProgressDlg::CCalcProgressDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(ToQString("計算処理中．．．"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_pText = new QLabel(this);
    m_pBar = new CProgressBarWnd(this);
    auto* cancel = new QPushButton(ToQString("計算中止"), this);
    layout->addWidget(m_pText);
    layout->addWidget(m_pBar);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CCalcProgressDlg::SetProgress(UINT nTextID, int nPercent)
{
    CString text;
    text.LoadString(nTextID);
    m_pText->setText(ToQString(text));
    m_pBar->SetPercent(nPercent);
    QCoreApplication::processEvents();
}

void CCalcProgressDlg::OnCancel()
{
    // Gone at once; the calculation stops before its next step.
    m_bCancel = TRUE;
    hide();
}
