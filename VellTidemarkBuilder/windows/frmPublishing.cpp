/*
 * Builds the Publishing dialog on a form layout and edits a copy of the run settings, which the
 * caller reads from settings after acceptance. Four text fields, time zone, language, style sheet
 * and site address, each get a hidden problem label beneath them. accept checks all four through
 * PublishingProblems, shows only the first problem under its field and keeps the dialog open; only
 * when nothing is refused does it copy every control into settings. EnableWhatApplies enables
 * fields and their captions from the feed box and the traits of the chosen page format, and reruns
 * whenever either changes.
 */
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
#include <algorithm>

#include "VellTidemarkBuilder/windows/ChoiceBox.h"

namespace vell::windows {
namespace {

// Sets the object name and hands the widget back, so a control can be made and named in one
// expression.
template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Values are read trimmed of surrounding spaces everywhere except the site title, which accept
// stores as typed.
QString Trimmed(const QLineEdit& edit) { return edit.text().trimmed(); }

// Wide enough to read a path.
constexpr int kStyleSheetCharacters = 48;
// A refused value longer than this many characters loses its middle in the message (the field holds it whole).
constexpr int kShownValueCharacters = 60;

// Each checked field gets one of these, hidden until ShowProblem shows it; its text can be
// selected with the mouse.
QLabel* MakeProblemLabel(QWidget* owner, const QString& name) {
    auto* label = new QLabel(owner);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setStyleSheet(QStringLiteral("color: #b00020"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The message wraps in the width the fields give it and never widens the dialog.
    label->setMinimumWidth(1);
    label->hide();
    return label;
}

}  // namespace

// settings starts as a copy of current; createCalendar_ is handed to PublishingProblems at every
// check.
frmPublishing::frmPublishing(QWidget* owner, const RunSettings& current, CalendarFactory createCalendar)
    : QDialog(owner), settings(current), createCalendar_(std::move(createCalendar)) {
    setObjectName(QStringLiteral("frmPublishing"));
    setWindowTitle(QStringLiteral("Publishing"));
    auto* layout = new QFormLayout(this);
    AddFeedRows(*layout);
    AddPageRows(*layout);
    // Made after the fields, so that Tab goes through the fields first and then to the buttons.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPublishing::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmPublishing::reject);
    layout->addRow(buttons);
    // The feed box and the page format are the only inputs of EnableWhatApplies, so a change to
    // either recomputes; the direct call makes the first state match the stored values.
    connect(chkWriteFeed, &QCheckBox::toggled, this, &frmPublishing::EnableWhatApplies);
    connect(cboPageFormat, &QComboBox::currentIndexChanged, this, &frmPublishing::EnableWhatApplies);
    EnableWhatApplies();
    chkWriteFeed->setFocus();
}

// The buddy lets the caption's & shortcut focus the field and lets EnableWhatApplies find the
// caption; a given layout, such as the style sheet field with its Browse button, fills the row
// instead of the buddy.
QLabel* frmPublishing::AddRow(QFormLayout& layout, const char* name, const QString& caption, QWidget* buddy,
                              QLayout* field) {
    auto* label = Named(new QLabel(caption, this), name);
    label->setBuddy(buddy);
    if (field)
        layout.addRow(label, field);
    else
        layout.addRow(label, buddy);
    return label;
}

void frmPublishing::AddCheckedRow(QFormLayout& layout, const char* name, const QString& caption,
                                  PublishingField checked, QLineEdit* edit, QLayout* field) {
    AddRow(layout, name, caption, edit, field);
    // The problem row follows the field's row and is named after it, so txtTimeZone gives
    // "txtTimeZoneProblem". Both maps are keyed by PublishingField, and only TimeZone, Locale,
    // StyleSheet and SiteUrl are registered here.
    QLabel* problem = MakeProblemLabel(this, edit->objectName() + QStringLiteral("Problem"));
    layout.addRow(QString(), problem);
    problemLabels_[checked] = problem;
    checkedFields_[checked] = edit;
}

void frmPublishing::AddFeedRows(QFormLayout& layout) {
    chkWriteFeed =
        Named(new QCheckBox(QStringLiteral("Write a calendar &feed (.ics) beside the pages"), this), "chkWriteFeed");
    chkWriteFeed->setChecked(settings.mbWriteFeed);
    txtTimeZone = Named(new QLineEdit(QString::fromStdString(settings.msTimeZone), this), "txtTimeZone");
    txtTimeZone->setPlaceholderText(QStringLiteral("local times, e.g. Europe/Berlin"));
    layout.addRow(chkWriteFeed);
    AddCheckedRow(layout, "lblTimeZone", QStringLiteral("Time &zone:"), PublishingField::TimeZone, txtTimeZone);
}

void frmPublishing::AddPageRows(QFormLayout& layout) {
    const PageFormatSettings& pages = settings.pageFormat;
    cboPageFormat = MakeChoiceBox(this, "cboPageFormat", pages.format);
    txtLocale = Named(new QLineEdit(QString::fromStdString(pages.locale), this), "txtLocale");
    txtLocale->setPlaceholderText(QStringLiteral("en-US"));
    // The stored first day is an integer, cast to FirstDayOfWeek for the choice box; accept casts
    // the choice back.
    cboFirstDay = MakeChoiceBox(this, "cboFirstDay", static_cast<FirstDayOfWeek>(pages.firstDayOfWeek));
    txtSiteTitle = Named(new QLineEdit(QString::fromStdString(pages.siteTitle), this), "txtSiteTitle");
    txtSiteTitle->setPlaceholderText(QStringLiteral("Calendar"));
    txtStyleSheet = Named(new QLineEdit(QString::fromStdString(pages.styleSheetFile), this), "txtStyleSheet");
    txtStyleSheet->setPlaceholderText(QStringLiteral("generated"));
    txtStyleSheet->setMinimumWidth(txtStyleSheet->fontMetrics().averageCharWidth() * kStyleSheetCharacters);
    cmdBrowseStyleSheet = Named(new QPushButton(QStringLiteral("&Browse..."), this), "cmdBrowseStyleSheet");
    connect(cmdBrowseStyleSheet, &QPushButton::clicked, this, &frmPublishing::BrowseStyleSheet);
    auto* styleSheetRow = new QHBoxLayout;
    styleSheetRow->addWidget(txtStyleSheet, 1);
    styleSheetRow->addWidget(cmdBrowseStyleSheet);
    AddRow(layout, "lblPageFormat", QStringLiteral("Page f&ormat:"), cboPageFormat);
    AddCheckedRow(layout, "lblLocale", QStringLiteral("&Language (HTML5):"), PublishingField::Locale, txtLocale);
    AddRow(layout, "lblFirstDay", QStringLiteral("First &day of the week:"), cboFirstDay);
    AddRow(layout, "lblSiteTitle", QStringLiteral("Site &title:"), txtSiteTitle);
    AddCheckedRow(layout, "lblStyleSheet", QStringLiteral("&Style sheet:"), PublishingField::StyleSheet, txtStyleSheet,
                  styleSheetRow);
    spnUpcomingDays = Named(new QSpinBox(this), "spnUpcomingDays");
    spnUpcomingDays->setRange(1, kMaxUpcomingDays);
    spnUpcomingDays->setValue(pages.upcomingDays);
    txtSiteUrl = Named(new QLineEdit(QString::fromStdString(settings.siteUrl), this), "txtSiteUrl");
    txtSiteUrl->setPlaceholderText(QStringLiteral("https://example.org/calendar/"));
    AddRow(layout, "lblUpcomingDays", QStringLiteral("Start page d&ays with items:"), spnUpcomingDays);
    AddCheckedRow(layout, "lblSiteUrl", QStringLiteral("Site &address:"), PublishingField::SiteUrl, txtSiteUrl);
    chkPrune = Named(new QCheckBox(QStringLiteral("&Remove pages of earlier runs that this run no longer writes"), this),
                     "chkPrune");
    // The box starts from PrunesFor of the stored format; accept keeps a choice only when it
    // differs from the default's.
    chkPrune->setChecked(settings.publishing.PrunesFor(pages.format));
    layout.addRow(chkPrune);
}

void frmPublishing::EnableWhatApplies() {
    const bool feed = chkWriteFeed->isChecked();
    const PageFormatTraits& pages = TraitsOf(ChosenValue<PageFormat>(*cboPageFormat));
    const auto enable = [this](QWidget* field, bool applies) {
        // A field whose value is refused stays open to be mended: the value is checked all the same.
        const auto checked = std::find_if(checkedFields_.begin(), checkedFields_.end(),
                                          [field](const auto& entry) { return entry.second == field; });
        // Trace: feed off, a format without localised pages, and a refused language shown:
        // txtLocale and its caption stay enabled. Fields not in checkedFields_ follow applies
        // alone.
        const bool on = applies || (checked != checkedFields_.end() && !ProblemLabel(checked->first)->isHidden());
        field->setEnabled(on);
        // Every QLabel child is scanned; problem labels have no buddy, so they never match.
        for (QLabel* caption : findChildren<QLabel*>())
            if (caption->buddy() == field) caption->setEnabled(on);
    };
    // html5 pages give each item's event in the zone too, feed or not.
    enable(txtTimeZone, feed || pages.offersFeed);
    enable(txtLocale, pages.localised);
    enable(cboFirstDay, pages.localised);
    enable(txtSiteTitle, pages.titled || feed);  // the feed is named after it
    enable(txtStyleSheet, pages.writesStyleSheet);
    enable(cmdBrowseStyleSheet, pages.writesStyleSheet);
    enable(spnUpcomingDays, pages.writesStartPage);
}

void frmPublishing::BrowseStyleSheet() {
    // The chooser opens at the typed path; cancelling returns an empty name, and the field keeps
    // its text.
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Style sheet"), Trimmed(*txtStyleSheet),
                                                      QStringLiteral("Style sheets (*.css);;All files (*)"));
    if (!file.isEmpty()) txtStyleSheet->setText(file);
}

std::optional<PublishingProblem> frmPublishing::Problem() const {
    // Every typed value is checked, whether its field applies now or not: a stored value is used
    // as soon as a format or the feed takes it. Empty values are the defaults and pass.
    PageFormatSettings typed;
    // Only the language and style sheet are filled; every other member of typed keeps its default
    // and plays no part in the check.
    typed.locale = Trimmed(*txtLocale).toStdString();
    typed.styleSheetFile = Trimmed(*txtStyleSheet).toStdString();
    const std::vector<PublishingProblem> problems = PublishingProblems(
        typed, Trimmed(*txtTimeZone).toStdString(), Trimmed(*txtSiteUrl).toStdString(), createCalendar_);
    if (problems.empty()) return std::nullopt;
    // Only the first problem is returned, so one field shows a message at a time; once it is
    // mended, the next OK may show another.
    return problems.front();
}

void frmPublishing::ShowProblem(const std::optional<PublishingProblem>& problem) {
    // Every label is hidden except the one for the problem's field, so an empty problem clears all
    // messages.
    for (const auto& [field, label] : problemLabels_) label->setVisible(problem && problem->field == field);
    if (!problem) return;
    QString text = QString::fromStdString(problem->what);
    text[0] = text[0].toUpper();
    // The description starts with a capital letter, and a non-empty hint follows in parentheses.
    if (!problem->hint.empty()) text += QStringLiteral(" (") + QString::fromStdString(problem->hint) + QLatin1Char(')');
    QLabel* label = problemLabels_.at(problem->field);
    EnableWhatApplies();  // a refused field that does not apply now opens to be mended
    // Example: a value wider than 60 average character widths keeps its start and end with an
    // ellipsis in the middle; a shorter value is shown whole.
    const int valueWidth = label->fontMetrics().averageCharWidth() * kShownValueCharacters;
    label->setText(text + QStringLiteral(": ") +
                   label->fontMetrics().elidedText(QString::fromStdString(problem->value), Qt::ElideMiddle, valueWidth));
    // A window's layout does not grow it for wrapped text; the wrapped lines ask for their height here.
    label->setMinimumHeight(0);
    layout()->activate();
    // Resetting the minimum and activating the layout gives the label its laid-out width; the
    // height that width needs becomes the minimum, so the dialog grows to show every wrapped line.
    label->setMinimumHeight(label->heightForWidth(label->width()));
    QLineEdit* field = checkedFields_.at(problem->field);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void frmPublishing::accept() {
    // ShowProblem runs even without a problem, so earlier messages are hidden before the values
    // are stored; on a refusal settings stays untouched and the dialog stays open.
    const std::optional<PublishingProblem> problem = Problem();
    ShowProblem(problem);
    if (problem) return;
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
    // Trace: if PublishChoices{} prunes for the chosen format and the box is checked, prune
    // becomes nullopt; unchecked, false is stored.
    settings.publishing.prune = prune == PublishChoices{}.PrunesFor(pages.format) ? std::nullopt : std::optional(prune);
    QDialog::accept();
}

}  // namespace vell::windows
