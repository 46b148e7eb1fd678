#include "VellTidemarkBuilder/windows/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "errors/AutomationError.h"
#include "platform/HostServices.h"

namespace vell::windows {

void ShowQtMessageBox(const std::string& text, const std::string& caption) {
    // A message during start-up (a preview that fails) must not open behind the splash window,
    // which some window managers keep above all others: the splash goes first.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::SplashScreen && window->isVisible()) window->hide();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void InstallQtHostServices() {
    vell::platform::InstallMessageBox(&ShowQtMessageBox);
    // During a generation run the windows repaint, but the user's clicks and keys wait until the
    // run has ended: the main window must not start a second run or a dialog in the middle of one.
    vell::platform::InstallEventPump([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void ShowMessage(const QString& text) {
    vell::platform::ShowMessageBox(text.toStdString(), ApplicationTitle().toStdString());
}

QString ErrorText(int number, const QString& description) {
    return QStringLiteral("Error %1: %2").arg(QString::fromStdString(vell::ErrorNumberText(number))).arg(description);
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
