#include "VellTidemarkBuilder/windows/frmPublishing.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "VellTidemarkBuilder/builder/IcsFeed.h"

namespace vell::windows {

frmPublishing::frmPublishing(QWidget* owner, const RunSettings& current) : QDialog(owner), settings(current) {
    setObjectName(QStringLiteral("frmPublishing"));
    setWindowTitle(QStringLiteral("Publishing"));
    chkWriteFeed = new QCheckBox(QStringLiteral("Write a calendar &feed (.ics) beside the pages"), this);
    chkWriteFeed->setObjectName(QStringLiteral("chkWriteFeed"));
    chkWriteFeed->setChecked(settings.mbWriteFeed);
    txtTimeZone = new QLineEdit(QString::fromStdString(settings.msTimeZone), this);
    txtTimeZone->setObjectName(QStringLiteral("txtTimeZone"));
    txtTimeZone->setPlaceholderText(QStringLiteral("local times, e.g. Europe/Berlin"));
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPublishing::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmPublishing::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(chkWriteFeed);
    layout->addRow(QStringLiteral("Feed time &zone:"), txtTimeZone);
    layout->addRow(lblProblem);
    layout->addRow(buttons);
}

void frmPublishing::accept() {
    const std::string zone = txtTimeZone->text().trimmed().toStdString();
    if (!zone.empty() && !IsKnownTimeZone(zone)) {
        lblProblem->setText(QStringLiteral("Unknown time zone: ") + QString::fromStdString(zone));
        return;
    }
    settings.mbWriteFeed = chkWriteFeed->isChecked();
    settings.msTimeZone = zone;
    QDialog::accept();
}

}  // namespace vell::windows
