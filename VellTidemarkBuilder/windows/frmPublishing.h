// frmPublishing: the publishing choices of a run: the calendar feed beside the pages and its zone,
// and the page format with, for html5 pages, their language, week, site title and style sheet.
#pragma once

#include <QDialog>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vell::windows {

class frmPublishing final : public QDialog {
    Q_OBJECT
public:
    /// createCalendar is asked whether a typed language tag is one.
    frmPublishing(QWidget* owner, const RunSettings& settings, CalendarFactory createCalendar);

    /// The settings with the choices made; the others as given.
    RunSettings settings;

    QCheckBox* chkPrune = nullptr;
    QCheckBox* chkWriteFeed;
    QLineEdit* txtTimeZone;
    QComboBox* cboPageFormat;  // item data: PageFormat
    QLineEdit* txtLocale;
    QComboBox* cboFirstDay;  // item data: FirstDayOfWeek
    QSpinBox* spnUpcomingDays = nullptr;  // coming days with items on the start page
    QLineEdit* txtSiteUrl = nullptr;      // the site's public address
    QLineEdit* txtSiteTitle;
    QLineEdit* txtStyleSheet;
    QPushButton* cmdBrowseStyleSheet;
    QLabel* lblProblem;

    /// Takes the choices and closes, unless one is refused (then says why and stays open): an
    /// unknown zone, a locale that is no language tag, a style sheet file that does not exist.
    void accept() override;

private:
    CalendarFactory createCalendar_;
    void AddFeedRows(QFormLayout& layout);
    void AddPageRows(QFormLayout& layout);
    void BrowseStyleSheet();
    /// Why the choices cannot be taken; empty when they can.
    QString Problem() const;
};

}  // namespace vell::windows
