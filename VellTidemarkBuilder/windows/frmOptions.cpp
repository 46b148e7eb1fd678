/*
 * Builds and runs the Calendar Properties dialog, a fixed-size tool window whose controls are
 * placed by twips positions. The constructor builds every control, with the range controls
 * disabled, and wires the buttons. The first show copies the public settings into the controls
 * through Form_Load, and the chosen generate option decides which range controls are enabled. The
 * three date buttons write their dates into settings at once. The text fields, the generate option
 * and the items check are copied back only by btnOk_Click, which first refuses a bad prefix, then
 * clears mbCancel and accepts.
 */
#include "VellTidemarkBuilder/windows/frmOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "VellTidemarkBuilder/builder/PagePrefix.h"
#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/Controls.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/OptionMapping.h"
#include "VellTidemarkBuilder/windows/WindowFonts.h"
#include "VellTidemarkBuilder/windows/frmDir.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace vell::windows {
namespace {

// Every date label uses this one month/day/year pattern, so the preview date and both range dates
// read alike.
QString DateText(DATE date) { return QString::fromStdString(FormatDate(date, "mm/dd/yyyy")); }

// Makes the small "V" buttons that open the file, folder and date choosers beside their fields.
QPushButton* DropButton(QWidget* parent, const char* name, TwipsPlace place) {
    auto* button = MakeControl<QPushButton>(parent, name, place, QStringLiteral("V"));
    button->setAutoDefault(false);  // Enter is bound to no button of this dialog
    return button;
}

// Builds the two multi-line boxes for the HTML put before and after each generated calendar; lines
// never wrap, so pasted markup keeps its shape.
QPlainTextEdit* HtmlBox(QWidget* parent, const char* name, TwipsPlace place, const char* tip) {
    auto* box = MakeControl<QPlainTextEdit>(parent, name, place);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(true);  // as in the other text boxes: Tab must reach OK and Cancel
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setToolTip(QString::fromLatin1(tip));
    return box;
}

}  // namespace

// The size is fixed, and every control built, before CentreOnScreen, so centring works from the
// final size.
frmOptions::frmOptions(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Calendar Properties"));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());
    FixSizeTwips(this, 9192, 5520);
    BuildControls();
    BuildFrame();
    CentreOnScreen(*this);  // on the screen, not on the main window
    // One non-native file dialog, a child of this dialog, is reused at every click of
    // btnFileSelect, so whatever it held after one click is still there at the next.
    dlgFile = new QFileDialog(this);
    dlgFile->setObjectName(QStringLiteral("dlgFile"));
    dlgFile->setOption(QFileDialog::DontUseNativeDialog);
    dlgFile->setAcceptMode(QFileDialog::AcceptOpen);
    dlgFile->setFileMode(QFileDialog::ExistingFile);

    connect(btnFileSelect, &QPushButton::clicked, this, &frmOptions::btnFileSelect_Click);
    connect(btnOutputDir, &QPushButton::clicked, this, &frmOptions::btnOutputDir_Click);
    // Each lambda passes the settings field itself, so a picked date changes settings before OK is
    // pressed; only the range dates go through DateOnly.
    connect(btnDate, &QPushButton::clicked, this, [this] { PickDate(settings.mdtSelected, lbDateOut, false); });
    connect(btnStartDate, &QPushButton::clicked, this, [this] { PickDate(settings.mdtStartDate, lbStartDate, true); });
    connect(btnEndDate, &QPushButton::clicked, this, [this] { PickDate(settings.mdtEndDate, lbEndDate, true); });
    // idClicked carries the id given in BuildFrame, which equals the index into rbGenerateOption.
    connect(options_, &QButtonGroup::idClicked, this, &frmOptions::rbGenerateOption_Click);
    connect(btnOk, &QPushButton::clicked, this, &frmOptions::btnOk_Click);
    // Cancel only rejects; mbCancel keeps the true that Form_Load set, so the caller ignores the
    // values.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The captions are made without being kept; only controls that are read or changed later are
// stored in members.
void frmOptions::BuildControls() {
    MakeControl<QLabel>(this, "Label1", {120, 120, 1692, 252}, QStringLiteral("Spreadsheet Input File:"));
    txtSpreadsheetFile = MakeControl<QLineEdit>(this, "txtSpreadsheetFile", {120, 360, 4092, 288});
    txtSpreadsheetFile->setToolTip(
        QStringLiteral("Select or enter name of csv file with <start date/time>,<end date/time>,<description>."));
    btnFileSelect = DropButton(this, "btnFileSelect", {4200, 360, 252, 288});
    MakeControl<QLabel>(this, "Label2", {120, 720, 1692, 252}, QStringLiteral("Output File Prefix:"));
    txtPrefix = MakeControl<QLineEdit>(this, "txtPrefix", {120, 960, 2772, 288});
    txtPrefix->setToolTip(QStringLiteral("Prefix of all generated HTML.  Default is no prefix."));
    MakeControl<QLabel>(this, "Label3", {120, 1320, 1692, 252}, QStringLiteral("Output Directory:"));
    txtOutputDir = MakeControl<QLineEdit>(this, "txtOutputDir", {120, 1560, 4092, 288});
    txtOutputDir->setToolTip(
        QStringLiteral("Enter the name of directory where you will generate the HTML in to.  Directory must exist."));
    btnOutputDir = DropButton(this, "btnOutputDir", {4200, 1560, 252, 288});
    MakeControl<QLabel>(this, "Label6", {180, 2040, 1332, 252}, QStringLiteral("Preview on Date:"));
    lbDateOut = MakeControl<QLabel>(this, "lbDateOut", {1620, 2040, 972, 252});
    lbDateOut->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnDate = DropButton(this, "btnDate", {2700, 2040, 252, 252});
    btnDate->setToolTip(QStringLiteral("Select Date that you will see in the viewer."));
    MakeControl<QLabel>(this, "Label4", {4740, 120, 2412, 252}, QStringLiteral("Pre Calendar HTML:"));
    txtPreInclude = HtmlBox(this, "txtPreInclude", {4620, 360, 4392, 2028},
                            "Cut and Paste any HTML you want to be in front of each calendar HTML generated.  "
                            "This code will not show in the PREVIEW screen.");
    MakeControl<QLabel>(this, "Label5", {4620, 2520, 2412, 252}, QStringLiteral("Post Calendar HTML:"));
    txtPostInclude = HtmlBox(this, "txtPostInclude", {4620, 2820, 4392, 1908},
                             "Cut and Paste any HTML you want to follow each calendar HTML generated.  "
                             "This code will not show in the preview window.");
    btnOk = MakeControl<QPushButton>(this, "btnOk", {3600, 4920, 852, 372}, QStringLiteral("&Ok"));
    btnCancel = MakeControl<QPushButton>(this, "btnCancel", {4860, 4920, 852, 372}, QStringLiteral("&Cancel"));
    // Like the drop buttons, neither OK nor Cancel becomes the default button, so Enter presses
    // neither.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
}

// Frame1 holds the three generate choices, then the From/To range rows and the items check, all as
// children of the group box.
void frmOptions::BuildFrame() {
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {180, 2400, 3612, 2352}, QStringLiteral("Generate Options"));
    const char* captions[] = {"&Single Day (Preview Date)", "&Determine Range From Spreadsheet", "Specify &Range"};
    const char* tips[] = {"Generate a single spreadsheet with no hyperlinks.",
                          "Start and Stop Date of generated HTML is determined by first and last date on spreadsheet.",
                          "Select this item in order to specify start and stop date of generated HTML."};
    const TwipsPlace places[] = {{240, 240, 3132, 372}, {240, 600, 3012, 372}, {240, 960, 1932, 372}};
    // The group makes the three choices exclusive and numbers them 0, 1 and 2 in creation order;
    // btnOk_Click turns the checked number back into a stored option.
    options_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "rbGenerateOption(" + QByteArray::number(i) + ")";
        rbGenerateOption[i] =
            MakeControl<QRadioButton>(Frame1, name.constData(), places[i], QString::fromLatin1(captions[i]));
        rbGenerateOption[i]->setToolTip(QString::fromLatin1(tips[i]));
        options_->addButton(rbGenerateOption[i], i);
    }
    MakeControl<QLabel>(Frame1, "Label7", {480, 1320, 612, 252}, QStringLiteral("From:"));
    lbStartDate = MakeControl<QLabel>(Frame1, "lbStartDate", {1080, 1320, 852, 252});
    btnStartDate = DropButton(Frame1, "btnStartDate", {2040, 1260, 252, 252});
    MakeControl<QLabel>(Frame1, "Label8", {480, 1620, 612, 252}, QStringLiteral("To:"));
    lbEndDate = MakeControl<QLabel>(Frame1, "lbEndDate", {1080, 1620, 852, 252});
    btnEndDate = DropButton(Frame1, "btnEndDate", {2040, 1620, 252, 252});
    chbWithItems = MakeControl<QCheckBox>(Frame1, "chbWithItems", {240, 1920, 3192, 312},
                                          QStringLiteral("Generate Pages Only for Days with items"));
    chbWithItems->setToolTip(QStringLiteral("Generate HTML pages ONLY for those days that have scheduled items."));
    // All range controls start disabled; Form_Load then applies the enabling of the stored choice.
    for (QWidget* control :
         {static_cast<QWidget*>(lbStartDate), static_cast<QWidget*>(btnStartDate), static_cast<QWidget*>(lbEndDate),
          static_cast<QWidget*>(btnEndDate), static_cast<QWidget*>(chbWithItems)})
        control->setEnabled(false);
}

void frmOptions::showEvent(QShowEvent* event) {
    if (!loaded_) {  // the values are filled in by the caller before the first show
        // Only the first show loads, so a dialog shown again keeps its edited controls rather than
        // reading settings afresh.
        loaded_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Escape is swallowed before QDialog sees it, so the dialog closes only through OK, Cancel or its
// close button.
void frmOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;  // no button is bound to Escape
    QDialog::keyPressEvent(event);
}

void frmOptions::Form_Load() {
    // mbCancel is reset here, so only a later btnOk_Click that passes the prefix check can clear
    // it.
    mbCancel = true;
    txtSpreadsheetFile->setText(QString::fromStdString(settings.msSpreadsheetFile));
    // ToTextBox gives the text the box shows; btnOk_Click turns the box's text back with
    // FromTextBox.
    txtPreInclude->setPlainText(QString::fromStdString(ToTextBox(settings.msPreInclude)));
    txtPostInclude->setPlainText(QString::fromStdString(ToTextBox(settings.msPostInclude)));
    txtOutputDir->setText(QString::fromStdString(settings.msOutputDir));
    txtPrefix->setText(QString::fromStdString(settings.msPrefix));
    lbDateOut->setText(DateText(settings.mdtSelected));
    lbStartDate->setText(DateText(settings.mdtStartDate));
    lbEndDate->setText(DateText(settings.mdtEndDate));
    // setChecked does not emit idClicked, so the enabling for the stored choice is applied by
    // calling the handler directly.
    const int index = OptionIndexFor(settings.mnGenerateOption);
    rbGenerateOption[index]->setChecked(true);
    rbGenerateOption_Click(index);
    // The check shows the opposite of mbGenerateAllDays: checked means pages only for days with
    // items.
    chbWithItems->setChecked(!settings.mbGenerateAllDays);
}

// EnablingFor works from the choice index; the four range controls share one flag and the items
// check has its own.
void frmOptions::rbGenerateOption_Click(int index) {
    const OptionEnabling enabling = EnablingFor(index);
    for (QWidget* control : {static_cast<QWidget*>(lbStartDate), static_cast<QWidget*>(btnStartDate),
                             static_cast<QWidget*>(lbEndDate), static_cast<QWidget*>(btnEndDate)})
        control->setEnabled(enabling.dateRange);
    chbWithItems->setEnabled(enabling.withItems);
}

void frmOptions::PickDate(DATE& date, QLabel* label, bool dateOnly) {
    // The runner gets the current date, and its result is stored whatever the dialog returned; the
    // label is then redrawn from the stored value.
    const DATE chosen = runDateDialog(this, date);
    date = dateOnly ? DateOnly(chosen) : chosen;
    label->setText(DateText(date));
}

void frmOptions::btnFileSelect_Click() {
    // Every kind of schedule together first: a workbook must not be hidden behind a CSV filter.
    dlgFile->setNameFilters({QStringLiteral("Schedules (*.csv *.xlsx *.ods *.xls)"), QStringLiteral("CSV Files (*.csv)"),
                             QStringLiteral("Spreadsheets (*.xlsx *.ods *.xls)"), QStringLiteral("All Files (*)")});
    dlgFile->exec();
    // Like the platform's chooser, a cancelled dialog still holds the name chosen last time.
    const QStringList chosen = dlgFile->selectedFiles();
    // Trace: accept "a.csv", then type "b.csv" in the box, open the chooser and cancel: lastFile_
    // is still "a.csv" and replaces the typed text. If nothing was ever accepted, the box is left
    // alone.
    if (dlgFile->result() == QDialog::Accepted && !chosen.isEmpty()) lastFile_ = chosen.first();
    if (!lastFile_.isEmpty()) txtSpreadsheetFile->setText(lastFile_);
}

void frmOptions::btnOutputDir_Click() {
    frmDir chooser(this);
    chooser.exec();
    // The box changes only when the modal chooser reports it was not cancelled, and then takes its
    // msPath.
    if (!chooser.mbCancel) txtOutputDir->setText(chooser.msPath);
}

void frmOptions::btnOk_Click() {
    // A prefix that would put pages in another folder or break their links: the dialog stays open.
    const std::string prefix = TrimSpaces(txtPrefix->text().toStdString());
    if (const std::optional<std::string> problem = PagePrefixProblem(prefix)) {
        ShowMessage(QString::fromStdString(*problem));
        txtPrefix->setFocus();
        txtPrefix->selectAll();
        // mbCancel stays true and the dialog stays open, with the whole prefix selected for
        // retyping.
        return;
    }
    mbCancel = false;
    settings.msSpreadsheetFile = TrimSpaces(txtSpreadsheetFile->text().toStdString());
    // Each include goes back through FromTextBox before its surrounding spaces are trimmed.
    settings.msPreInclude = TrimSpaces(FromTextBox(txtPreInclude->toPlainText().toStdString()));
    settings.msPostInclude = TrimSpaces(FromTextBox(txtPostInclude->toPlainText().toStdString()));
    settings.msOutputDir = TrimSpaces(txtOutputDir->text().toStdString());
    settings.msPrefix = prefix;
    // checkedId is the button number given in BuildFrame, which GenerateOptionFor maps back to the
    // stored option value.
    settings.mnGenerateOption = GenerateOptionFor(options_->checkedId());
    // Inverted again, as in Form_Load: a checked box stores false.
    settings.mbGenerateAllDays = !chbWithItems->isChecked();
    accept();
}

}  // namespace vell::windows
