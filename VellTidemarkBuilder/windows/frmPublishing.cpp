#include "VellTidemarkBuilder/windows/frmPublishing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "VellTidemarkBuilder/builder/PublishingChecks.h"
#include "VellTidemarkBuilder/windows/ChoiceBox.h"

namespace vell::windows {
namespace {

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString Trimmed(const QLineEdit& edit) { return edit.text().trimmed(); }

}  // namespace

frmPublishing::frmPublishing(QWidget* owner, const RunSettings& current, CalendarFactory createCalendar)
    : QDialog(owner), settings(current), createCalendar_(std::move(createCalendar)) {
    setObjectName(QStringLiteral("frmPublishing"));
    setWindowTitle(QStringLiteral("Publishing"));
    lblProblem = Named(new QLabel(this), "lblProblem");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPublishing::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmPublishing::reject);
    auto* layout = new QFormLayout(this);
    AddFeedRows(*layout);
    AddPageRows(*layout);
    layout->addRow(lblProblem);
    layout->addRow(buttons);
}

void frmPublishing::AddFeedRows(QFormLayout& layout) {
    chkWriteFeed =
        Named(new QCheckBox(QStringLiteral("Write a calendar &feed (.ics) beside the pages"), this), "chkWriteFeed");
    chkWriteFeed->setChecked(settings.mbWriteFeed);
    txtTimeZone = Named(new QLineEdit(QString::fromStdString(settings.msTimeZone), this), "txtTimeZone");
    txtTimeZone->setPlaceholderText(QStringLiteral("local times, e.g. Europe/Berlin"));
    layout.addRow(chkWriteFeed);
    layout.addRow(QStringLiteral("Feed time &zone:"), txtTimeZone);
}

void frmPublishing::AddPageRows(QFormLayout& layout) {
    const PageFormatSettings& pages = settings.pageFormat;
    cboPageFormat = MakeChoiceBox(this, "cboPageFormat", pages.format);
    txtLocale = Named(new QLineEdit(QString::fromStdString(pages.locale), this), "txtLocale");
    txtLocale->setPlaceholderText(QStringLiteral("en-US"));
    cboFirstDay = MakeChoiceBox(this, "cboFirstDay", static_cast<FirstDayOfWeek>(pages.firstDayOfWeek));
    txtSiteTitle = Named(new QLineEdit(QString::fromStdString(pages.siteTitle), this), "txtSiteTitle");
    txtSiteTitle->setPlaceholderText(QStringLiteral("Calendar"));
    txtStyleSheet = Named(new QLineEdit(QString::fromStdString(pages.styleSheetFile), this), "txtStyleSheet");
    txtStyleSheet->setPlaceholderText(QStringLiteral("generated"));
    cmdBrowseStyleSheet = Named(new QPushButton(QStringLiteral("&Browse..."), this), "cmdBrowseStyleSheet");
    connect(cmdBrowseStyleSheet, &QPushButton::clicked, this, &frmPublishing::BrowseStyleSheet);
    auto* styleSheetRow = new QHBoxLayout;
    styleSheetRow->addWidget(txtStyleSheet);
    styleSheetRow->addWidget(cmdBrowseStyleSheet);
    layout.addRow(QStringLiteral("Page f&ormat:"), cboPageFormat);
    layout.addRow(QStringLiteral("&Language (HTML5):"), txtLocale);
    layout.addRow(QStringLiteral("First &day of the week:"), cboFirstDay);
    layout.addRow(QStringLiteral("Site &title:"), txtSiteTitle);
    layout.addRow(QStringLiteral("&Style sheet:"), styleSheetRow);
    spnUpcomingDays = Named(new QSpinBox(this), "spnUpcomingDays");
    spnUpcomingDays->setRange(1, kMaxUpcomingDays);
    spnUpcomingDays->setValue(pages.upcomingDays);
    txtSiteUrl = Named(new QLineEdit(QString::fromStdString(settings.siteUrl), this), "txtSiteUrl");
    txtSiteUrl->setPlaceholderText(QStringLiteral("https://example.org/calendar/"));
    layout.addRow(QStringLiteral("Start page d&ays with items:"), spnUpcomingDays);
    layout.addRow(QStringLiteral("Site &address:"), txtSiteUrl);
    chkPrune = Named(new QCheckBox(QStringLiteral("&Remove pages of earlier runs that this run no longer writes"), this),
                     "chkPrune");
    chkPrune->setChecked(settings.publishing.PrunesFor(pages.format));
    layout.addRow(chkPrune);
}

void frmPublishing::BrowseStyleSheet() {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Style sheet"), Trimmed(*txtStyleSheet),
                                                      QStringLiteral("Style sheets (*.css);;All files (*)"));
    if (!file.isEmpty()) txtStyleSheet->setText(file);
}

QString frmPublishing::Problem() const {
    PageFormatSettings typed;
    typed.locale = Trimmed(*txtLocale).toStdString();
    typed.styleSheetFile = Trimmed(*txtStyleSheet).toStdString();
    const std::vector<PublishingProblem> problems =
        PublishingProblems(typed, Trimmed(*txtTimeZone).toStdString(), createCalendar_);
    if (problems.empty()) return {};
    const PublishingProblem& first = problems.front();
    QString text = QString::fromStdString(first.what);
    text[0] = text[0].toUpper();
    if (!first.hint.empty()) text += QStringLiteral(" (") + QString::fromStdString(first.hint) + QLatin1Char(')');
    return text + QStringLiteral(": ") + QString::fromStdString(first.value);
}

void frmPublishing::accept() {
    if (const QString problem = Problem(); !problem.isEmpty()) {
        lblProblem->setText(problem);
        return;
    }
    settings.mbWriteFeed = chkWriteFeed->isChecked();
    settings.msTimeZone = Trimmed(*txtTimeZone).toStdString();
    PageFormatSettings& pages = settings.pageFormat;
    pages.format = ChosenValue<PageFormat>(*cboPageFormat);
    pages.locale = Trimmed(*txtLocale).toStdString();
    pages.firstDayOfWeek = static_cast<int32_t>(ChosenValue<FirstDayOfWeek>(*cboFirstDay));
    pages.siteTitle = txtSiteTitle->text().toStdString();
    pages.styleSheetFile = Trimmed(*txtStyleSheet).toStdString();
    pages.upcomingDays = spnUpcomingDays->value();
    settings.siteUrl = Trimmed(*txtSiteUrl).toStdString();
    // Only a choice that differs from the format's own way is kept, so a later change of format
    // brings that format's way with it.
    const bool prune = chkPrune->isChecked();
    settings.publishing.prune = prune == PublishChoices{}.PrunesFor(pages.format) ? std::nullopt : std::optional(prune);
    QDialog::accept();
}

}  // namespace vell::windows
