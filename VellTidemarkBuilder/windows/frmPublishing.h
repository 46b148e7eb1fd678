// frmPublishing: the publishing choices of a run: the calendar feed beside the pages, the items'
// time zone, and the page format with, where its row has them, the pages' language, week, site
// title, style sheet and start page.
#pragma once

#include <QDialog>
#include <map>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLayout;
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

    QCheckBox* chkWriteFeed;
    QLineEdit* txtTimeZone;  // with the feed on, or a format whose pages give events in it (html5)
    QComboBox* cboPageFormat;  // item data: PageFormat
    QLineEdit* txtLocale;      // this and the rest of the page rows only where the format's row has them
    QComboBox* cboFirstDay;    // item data: FirstDayOfWeek
    QSpinBox* spnUpcomingDays = nullptr;  // coming days with items on the start page (html5)
    QLineEdit* txtSiteUrl = nullptr;      // the site's public address
    QLineEdit* txtSiteTitle;
    QLineEdit* txtStyleSheet;
    QPushButton* cmdBrowseStyleSheet;
    QCheckBox* chkPrune;

    /// The label under a checked field that says why its value is refused; hidden while it is not.
    QLabel* ProblemLabel(PublishingField field) const { return problemLabels_.at(field); }

    /// Takes the choices and closes, unless one is refused: then says why under the field at fault,
    /// moves the focus there (opening the field if it does not apply now) and stays open. Refused
    /// are an unknown zone, a locale that is no language tag, a style sheet file that does not
    /// exist and a site address that is not one, whether their fields apply now or not: none of
    /// them is ever stored.
    void accept() override;

private:
    CalendarFactory createCalendar_;
    std::map<PublishingField, QLabel*> problemLabels_;
    std::map<PublishingField, QLineEdit*> checkedFields_;

    void AddFeedRows(QFormLayout& layout);
    void AddPageRows(QFormLayout& layout);
    /// A row "caption: field" whose caption's accelerator moves to buddy; returns the caption.
    QLabel* AddRow(QFormLayout& layout, const char* name, const QString& caption, QWidget* buddy, QLayout* field = nullptr);
    /// A row as AddRow, with a row under it for the field's refusal.
    void AddCheckedRow(QFormLayout& layout, const char* name, const QString& caption, PublishingField checked,
                       QLineEdit* edit, QLayout* field = nullptr);
    void EnableWhatApplies();
    void BrowseStyleSheet();
    /// The first refused choice among those that apply.
    std::optional<PublishingProblem> Problem() const;
    void ShowProblem(const std::optional<PublishingProblem>& problem);
};

}  // namespace vell::windows
