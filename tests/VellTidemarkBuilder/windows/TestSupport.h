// Test support for the windows: a recorder of the platform's message box, a fake calendar
// object, a recording preview view, a sandboxed settings store, and scripting of modal windows.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/windows/PreviewBrowser.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {

/// Every message box the platform shows while it lives, recorded instead of a modal window.
class RecordingMessageBox final : public RecordingMessages {
public:
    RecordingMessageBox();
    ~RecordingMessageBox() override;
    RecordingMessageBox(const RecordingMessageBox&) = delete;
    RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;
};

/// What the fake calendar objects did, and what they should fail with.
struct CalendarLog {
    int created = 0;
    int pages = 0;
    std::optional<std::pair<int, std::string>> failCreation;  // number, description
    std::optional<std::pair<int, std::string>> failGetHTML;
};

/// Builder services over fake calendar objects: each page is "<H2>" + the day as
/// "dddd mmmm dd, yyyy" + "</H2>"; days 1 to 3 of every month have items.
BuilderServices FakeBuilderServices(CalendarLog& log);

class RecordingBrowser final : public windows::PreviewBrowser {
    Q_OBJECT
public:
    using PreviewBrowser::PreviewBrowser;
    void Navigate(const QString& path) override { navigations << path; }
    QStringList navigations;
};

/// Points the user and system settings stores and the registry store into a temporary folder.
class SettingsSandbox {
public:
    SettingsSandbox();
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

/// What the window tests share: user settings and registrations in a sandbox, a temporary folder
/// for the preview file, and before each test no preview file, no style sheet beside it and no
/// stored settings.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    SettingsSandbox sandbox_;
    QTemporaryDir temp_;

private slots:
    void init();
};

/// The named controls of a window (its Part names; Qt's own "qt_" parts left out) that do not lie
/// wholly inside their parent, as "name (x,y w x h)".
QStringList ControlsOutsideTheirParent(const QWidget& window);

/// The window's title and, one line each, its named controls (indented by nesting) with their
/// class, caption and tool tip, and the push buttons' default flags when set: the text of a
/// window's golden file.
std::string WindowText(const QWidget& window);

/// Runs action on the next modal window as soon as it is shown (polled from the event loop).
void WhenModal(std::function<void(QWidget* modal)> action);

}  // namespace vell::test
