#include "VellTidemarkBuilder/windows/frmDateDlg.h"

#include <QVBoxLayout>

#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/DateConvert.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/WindowFonts.h"

namespace vell::windows {

VellMonthCtl::VellMonthCtl(QWidget* parent) : QCalendarWidget(parent) {
    setObjectName(QStringLiteral("MonthCtl"));
    setGridVisible(true);
    setFirstDayOfWeek(Qt::Sunday);  // US calendar, like the month grid of the pages
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // activated: Enter or a double-click on a day.
    connect(this, &QCalendarWidget::activated, this, &VellMonthCtl::confirmed);
}

void VellMonthCtl::SetDate(DATE date) {
    const QDate day = ToQDate(date);
    setSelectedDate(day);
    setCurrentPage(day.year(), day.month());
}

DATE VellMonthCtl::GetDate() const { return FromQDate(selectedDate()); }

frmDateDlg::frmDateDlg(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), MonthCtl(new VellMonthCtl(this)) {
    setObjectName(QStringLiteral("frmDateDlg"));
    setWindowTitle(QStringLiteral("Date Selection"));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MonthCtl);
    // 2196 by 2268 twips is too small for a readable month grid; that size is the least it gets.
    setMinimumSize(TwipsToPixels(2196, logicalDpiX()), TwipsToPixels(2268, logicalDpiX()));
    setFixedSize(layout->sizeHint().expandedTo(minimumSize()));
    connect(MonthCtl, &VellMonthCtl::confirmed, this, &QDialog::accept);
}

DATE RunDateDialog(QWidget* owner, DATE start) {
    frmDateDlg dialog(owner);
    dialog.MonthCtl->SetDate(start);
    dialog.exec();
    return dialog.MonthCtl->GetDate();
}

}  // namespace vell::windows
