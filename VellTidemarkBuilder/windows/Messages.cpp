#include "VellTidemarkBuilder/windows/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "VellWebObjects/errors/AutomationError.h"
#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "platform/HostServices.h"

namespace vell::windows {

void ShowQtMessageBox(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void InstallQtHostServices() {
    vell::platform::InstallMessageBox(&ShowQtMessageBox);
    vell::platform::InstallEventPump([] { QCoreApplication::processEvents(); });
}

void ShowMessage(const QString& text) {
    vell::platform::ShowMessageBox(text.toStdString(), ApplicationTitle().toStdString());
}

QString ErrorText(int number, const QString& description) {
    return QStringLiteral("Error %1: %2").arg(number).arg(description);
}

bool RunReportingErrors(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const vell::AutomationError& error) {
        ShowMessage(ErrorText(error.Number(), QString::fromStdString(error.Description())));
    } catch (const std::exception& error) {
        // Not an automation failure (out of memory, a library's own exception): still not fatal.
        ShowMessage(QString::fromUtf8(error.what()));
    }
    return false;
}

}  // namespace vell::windows
