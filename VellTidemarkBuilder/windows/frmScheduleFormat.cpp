#include "VellTidemarkBuilder/windows/frmScheduleFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vell::windows {
namespace {

template <typename Value>
QComboBox* MakeChoice(QWidget* owner, const char* name, std::initializer_list<std::pair<Value, const char*>> items,
                      Value current) {
    auto* box = new QComboBox(owner);
    box->setObjectName(QString::fromLatin1(name));
    for (const auto& [value, caption] : items) box->addItem(QString::fromUtf8(caption), static_cast<int>(value));
    box->setCurrentIndex(box->findData(static_cast<int>(current)));
    return box;
}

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
    cboDateOrder = MakeChoice<DateOrder>(this, "cboDateOrder",
                                         {{DateOrder::MonthFirst, "Month first (3/15/1999)"},
                                          {DateOrder::DayFirst, "Day first (15/03/1999 or 15.03.1999)"},
                                          {DateOrder::YearFirst, "Year first (1999/03/15)"}},
                                         format.dateOrder);
    cboFieldSeparator = MakeChoice<FieldSeparator>(this, "cboFieldSeparator",
                                                   {{FieldSeparator::Comma, "Comma"},
                                                    {FieldSeparator::Semicolon, "Semicolon"},
                                                    {FieldSeparator::Tab, "Tab"},
                                                    {FieldSeparator::Detect, "Detect from the first line"}},
                                                   format.separator);
    chkHeaderLine = new QCheckBox(QStringLiteral("The first line is a &header (column names): skip it"), this);
    chkHeaderLine->setObjectName(QStringLiteral("chkHeaderLine"));
    chkHeaderLine->setChecked(format.headerLine);
    txtSheetName = new QLineEdit(QString::fromStdString(format.sheet), this);
    txtSheetName->setObjectName(QStringLiteral("txtSheetName"));
    txtSheetName->setPlaceholderText(QStringLiteral("the first worksheet"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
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
    format.dateOrder = static_cast<DateOrder>(cboDateOrder->currentData().toInt());
    format.separator = static_cast<FieldSeparator>(cboFieldSeparator->currentData().toInt());
    format.headerLine = chkHeaderLine->isChecked();
    format.sheet = txtSheetName->text().toStdString();
    QDialog::accept();
}

}  // namespace vell::windows
