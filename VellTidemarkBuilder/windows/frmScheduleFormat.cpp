/*
 * Edits the schedule format's four choices: date order, field separator, header line and
 * worksheet. The constructor fills each control from a copy of the run settings and lays them out
 * as captioned form rows. accept reads every control back into that copy before closing. Cancel
 * goes through reject, which writes nothing, so settings then stays as given.
 */
#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "VellTidemarkBuilder/windows/ChoiceBox.h"

namespace vell::windows {
namespace {

// Builds a caption whose & accelerator moves the focus to buddy; the object name lets the label be
// found by name like the controls.
QLabel* MakeCaption(QWidget* owner, const char* name, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(QString::fromLatin1(caption), owner);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

frmScheduleFormat::frmScheduleFormat(QWidget* owner, const RunSettings& current) : QDialog(owner), settings(current) {
    setObjectName(QStringLiteral("frmScheduleFormat"));
    setWindowTitle(QStringLiteral("Schedule Format"));
    const ScheduleFormat& format = settings.scheduleFormat;
    // The combo boxes come from MakeChoiceBox with the current value; accept reads them back with
    // ChosenValue of the same enum type.
    cboDateOrder = MakeChoiceBox(this, "cboDateOrder", format.dateOrder);
    cboFieldSeparator = MakeChoiceBox(this, "cboFieldSeparator", format.separator);
    chkHeaderLine = new QCheckBox(QStringLiteral("The first line is a &header (column names): skip it"), this);
    chkHeaderLine->setObjectName(QStringLiteral("chkHeaderLine"));
    chkHeaderLine->setChecked(format.headerLine);
    txtSheetName = new QLineEdit(QString::fromStdString(format.sheet), this);
    txtSheetName->setObjectName(QStringLiteral("txtSheetName"));
    txtSheetName->setPlaceholderText(QStringLiteral("the first worksheet"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Names the two buttons so they can be found by name like the other controls.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmScheduleFormat::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmScheduleFormat::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(MakeCaption(this, "lblDateOrder", "&Date order:", cboDateOrder), cboDateOrder);
    layout->addRow(MakeCaption(this, "lblFieldSeparator", "Field &separator:", cboFieldSeparator), cboFieldSeparator);
    layout->addRow(chkHeaderLine);
    layout->addRow(MakeCaption(this, "lblSheetName", "&Worksheet (.xlsx, .ods, .xls):", txtSheetName), txtSheetName);
    layout->addRow(buttons);
}

void frmScheduleFormat::accept() {
    ScheduleFormat& format = settings.scheduleFormat;
    format.dateOrder = ChosenValue<DateOrder>(*cboDateOrder);
    format.separator = ChosenValue<FieldSeparator>(*cboFieldSeparator);
    format.headerLine = chkHeaderLine->isChecked();
    // An empty box stores an empty sheet name, which the placeholder shows as the first worksheet.
    format.sheet = txtSheetName->text().toStdString();
    QDialog::accept();
}

}  // namespace vell::windows
