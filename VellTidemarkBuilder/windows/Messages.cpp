#include "VellTidemarkBuilder/windows/Messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <exception>

#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "errors/AutomationError.h"
#include "platform/HostServices.h"

namespace vell::windows {
namespace {

/// Room in a title bar besides the caption: the window icon and the close button, with margins.
constexpr int kTitleBarExtra = 96;

}  // namespace

int CaptionFittingWidth(const QString& caption) {
    // The title bar's font is the window manager's; the application font is a fair measure of it.
    return QFontMetrics(QApplication::font()).horizontalAdvance(caption) + kTitleBarExtra;
}

std::unique_ptr<QMessageBox> MakeQtMessageBox(const QString& text, const QString& caption, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    // QMessageBox sizes itself to its text and ignores a minimum width; a spacer across its grid
    // is what it respects.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(CaptionFittingWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void ShowQtMessageBox(const std::string& text, const std::string& caption) {
    // A message during start-up (a preview that fails) must not open behind the splash window,
    // which some window managers keep above all others: the splash goes first.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::SplashScreen && window->isVisible()) window->hide();
    MakeQtMessageBox(QString::fromStdString(text), QString::fromStdString(caption), QApplication::activeWindow())
        ->exec();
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
