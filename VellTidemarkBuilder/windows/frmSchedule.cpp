/*
 * Edits and stores the schedule's worksheet name. The dialog starts from a copy of the run
 * settings and shows its sheet in one text box. Only accept writes the box back, so Cancel leaves
 * settings as given. LoadScheduleChoices and SaveScheduleChoices move the same value to and from a
 * QSettings store under one key.
 */
#include "VellTidemarkBuilder/windows/frmSchedule.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vell::windows {
namespace {

// The slash puts the key in the store's Options group.
const QString kSheetName = QStringLiteral("Options/SheetName");

}  // namespace

frmSchedule::frmSchedule(QWidget* owner, const RunSettings& current) : QDialog(owner), settings(current) {
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Schedule"));
    txtSheetName = new QLineEdit(QString::fromStdString(settings.scheduleFormat.sheet), this);
    txtSheetName->setObjectName(QStringLiteral("txtSheetName"));
    txtSheetName->setPlaceholderText(QStringLiteral("the first worksheet"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmSchedule::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmSchedule::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("&Worksheet of an .xlsx, .ods or .xls schedule:"), txtSheetName);
    layout->addRow(buttons);
}

void frmSchedule::accept() {
    settings.scheduleFormat.sheet = txtSheetName->text().toStdString();
    QDialog::accept();
}

void LoadScheduleChoices(QSettings& store, RunSettings& settings) {
    // The current sheet is passed as the default, so a store without the key leaves it unchanged.
    settings.scheduleFormat.sheet =
        store.value(kSheetName, QString::fromStdString(settings.scheduleFormat.sheet)).toString().toStdString();
}

void SaveScheduleChoices(QSettings& store, const RunSettings& settings) {
    store.setValue(kSheetName, QString::fromStdString(settings.scheduleFormat.sheet));
}

}  // namespace vell::windows
