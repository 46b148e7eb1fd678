#include "VellTidemarkBuilder/windows/frmPublishing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "VellTidemarkBuilder/builder/IcsFeed.h"
#include "VellWebObjects/calendar/html5/PageLocale.h"

namespace vell::windows {
namespace {

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString Trimmed(const QLineEdit& edit) { return edit.text().trimmed(); }

}  // namespace

frmPublishing::frmPublishing(QWidget* owner, const RunSettings& current) : QDialog(owner), settings(current) {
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
    cboPageFormat = Named(new QComboBox(this), "cboPageFormat");
    cboPageFormat->addItems({QStringLiteral("Classic"), QStringLiteral("HTML5")});
    cboPageFormat->setCurrentIndex(static_cast<int>(pages.format));
    txtLocale = Named(new QLineEdit(QString::fromStdString(pages.locale), this), "txtLocale");
    txtLocale->setPlaceholderText(QStringLiteral("en-US"));
    cboFirstDay = Named(new QComboBox(this), "cboFirstDay");
    cboFirstDay->addItems({QStringLiteral("The locale's"), QStringLiteral("Sunday"), QStringLiteral("Monday"),
                           QStringLiteral("Tuesday"), QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                           QStringLiteral("Friday"), QStringLiteral("Saturday")});
    cboFirstDay->setCurrentIndex(pages.firstDayOfWeek);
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
}

void frmPublishing::BrowseStyleSheet() {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Style sheet"), Trimmed(*txtStyleSheet),
                                                      QStringLiteral("Style sheets (*.css);;All files (*)"));
    if (!file.isEmpty()) txtStyleSheet->setText(file);
}

QString frmPublishing::Problem() const {
    const QString zone = Trimmed(*txtTimeZone);
    if (!zone.isEmpty() && !IsKnownTimeZone(zone.toStdString())) return QStringLiteral("Unknown time zone: ") + zone;
    const QString locale = Trimmed(*txtLocale);
    if (!locale.isEmpty() && !IsLanguageTag(locale.toStdString()))
        return QStringLiteral("Not a language tag (try en-US or de-DE): ") + locale;
    const QString styleSheet = Trimmed(*txtStyleSheet);
    if (!styleSheet.isEmpty() && !QFileInfo(styleSheet).isFile())
        return QStringLiteral("No such style sheet file: ") + styleSheet;
    return {};
}

void frmPublishing::accept() {
    if (const QString problem = Problem(); !problem.isEmpty()) {
        lblProblem->setText(problem);
        return;
    }
    settings.mbWriteFeed = chkWriteFeed->isChecked();
    settings.msTimeZone = Trimmed(*txtTimeZone).toStdString();
    PageFormatSettings& pages = settings.pageFormat;
    pages.format = static_cast<PageFormat>(cboPageFormat->currentIndex());
    pages.locale = Trimmed(*txtLocale).toStdString();
    pages.firstDayOfWeek = cboFirstDay->currentIndex();
    pages.siteTitle = txtSiteTitle->text().toStdString();
    pages.styleSheetFile = Trimmed(*txtStyleSheet).toStdString();
    QDialog::accept();
}

}  // namespace vell::windows
