// frmDateDlg: "Date Selection", a month control and nothing else; its caller reads the control.
#pragma once

#include <QCalendarWidget>
#include <QDialog>
#include <functional>

#include "VellWebObjects/dates/Date.h"

namespace vell::windows {

/// The month control (class VellMonthCtl.MonthCtl): shows and selects one date; Enter or a
/// double-click on a day confirms it.
class VellMonthCtl final : public QCalendarWidget {
    Q_OBJECT
public:
    explicit VellMonthCtl(QWidget* parent);
    /// Shows and selects the date's day.
    void SetDate(DATE date);
    /// The selected day at midnight.
    DATE GetDate() const;

signals:
    void confirmed();
};

class frmDateDlg final : public QDialog {
    Q_OBJECT
public:
    explicit frmDateDlg(QWidget* owner);
    VellMonthCtl* const MonthCtl;
};

/// The date dialog protocol: a new dialog owned by owner, SetDate(start), modal display, GetDate.
/// There is no cancel: the control's date when the display ends is the result.
DATE RunDateDialog(QWidget* owner, DATE start);

/// How a window runs the date dialog; tests put a scripted month control here.
using DateDialogRunner = std::function<DATE(QWidget* owner, DATE start)>;

}  // namespace vell::windows
