/*
 * Helpers for the window tests: a recorder that takes the platform's message box while it lives,
 * fake builder services whose calendar objects give fixed answers and count what they do, a
 * settings sandbox in a temporary folder, walkers over a window's named controls, and a timer that
 * acts on the next modal window. The CalendarLog given to FakeBuilderServices is held by reference
 * by the factory and by every calendar it makes, so it must outlive both. Setting failCreation or
 * failGetHTML in the log makes creation or GetHTML throw AutomationError with that number and
 * description. WindowTestCase::init runs before each test function.
 */
#include "TestSupport.h"

#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/SettingChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"
#include "platform/HostServices.h"

namespace vell::test {

// Routes every message box the platform shows to ShowMessage of this recorder.
RecordingMessageBox::RecordingMessageBox() {
    vell::platform::InstallMessageBox(
        [this](const std::string& text, const std::string& caption) { ShowMessage(text, caption); });
}

// Replaces the handler that captures this with an empty one, so no later message box reaches a
// destroyed recorder.
RecordingMessageBox::~RecordingMessageBox() { vell::platform::InstallMessageBox({}); }

namespace {

class FakeCalendar final : public CalendarPort {
public:
    explicit FakeCalendar(CalendarLog& log) : log_(log) {}
    // Only the HTML prefix is kept; it names the start page and the day pages.
    void Configure(const CalendarSettings& settings) override { prefix_ = settings.htmlPrefix; }
    // Names missing from the settings table are accepted without any check.
    void CheckSetting(std::string_view name, const NamedValue& value) override {
        if (const SettingRow* row = FindSetting(name)) vell::CheckSetting(*row, value);
    }
    std::string StartPageFileName() override { return prefix_ + "index.html"; }
    PageHTML GetStartPage() override { return std::string("<!DOCTYPE html><title>start</title>"); }
    std::string StyleSheetFileName() override { return "tidemark.css"; }
    std::string PageFileName(DATE day) override { return vell::PageFileName(prefix_, day); }
    std::string StyleSheetText() override { return "body { color: #000; }\n"; }
    // The first and last dates are both today's date part, so the spreadsheet covers a single day.
    DATE GetFirstDateOnSpreadsheet() override { return DateOnly(CurrentDateTime()); }
    DATE GetLastDateOnSpreadsheet() override { return DateOnly(CurrentDateTime()); }
    std::vector<ScheduleItem> ScheduleItems() override { return {}; }
    std::vector<LoadProblem> LoadProblems() override { return {}; }
    std::string FeedText() override { return "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"; }
    std::string WordsNote() override { return {}; }
    // Days 1 to 3 of any month have a reference page: 3 March gives true, 4 March gives false.
    bool IsThereRefPage(DATE& day) override { return static_cast<unsigned>(day.Split().day.day()) <= 3; }
    PageHTML GetHTML(DATE& day) override {
        // The throw comes before the count rises, so a failed page is never counted.
        if (log_.failGetHTML) throw AutomationError(log_.failGetHTML->first, log_.failGetHTML->second);
        ++log_.pages;
        return "<H2>" + FormatDate(day, "dddd mmmm dd, yyyy") + "</H2>";
    }

private:
    CalendarLog& log_;
    std::string prefix_;
};

// The builder's own messages go where the program sends them: the platform's message box.
class PlatformMessages final : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        vell::platform::ShowMessageBox(text, caption);
    }
};

}  // namespace

// Each call gives a new factory; created rises only when creation does not throw.
BuilderServices FakeBuilderServices(CalendarLog& log) {
    BuilderServices services;
    services.createCalendar = [&log]() -> std::unique_ptr<CalendarPort> {
        if (log.failCreation) throw AutomationError(log.failCreation->first, log.failCreation->second);
        ++log.created;
        return std::make_unique<FakeCalendar>(log);
    };
    // Static, so the pointer stored in every returned services object stays valid after this
    // function returns.
    static PlatformMessages messages;
    services.messages = &messages;
    services.processEvents = [] { QCoreApplication::processEvents(); };
    return services;
}

SettingsSandbox::SettingsSandbox() {
    // Test mode gives QStandardPaths test locations instead of the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    // Both formats and both scopes are redirected, into the user and system subfolders of the
    // temporary folder.
    for (auto format : {QSettings::IniFormat, QSettings::NativeFormat}) {
        QSettings::setPath(format, QSettings::UserScope, dir_.path() + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, dir_.path() + QStringLiteral("/system"));
    }
    qputenv("XDG_DATA_HOME", (dir_.path() + QStringLiteral("/data")).toLocal8Bit());
}

// A control's geometry is relative to its parent, so it is compared with the parent's rectangle at
// 0,0. For example, a control at 10,10 of 100 x 20 in a parent 105 wide ends at x 110 and is
// listed as "name (10,10 100 x 20)".
QStringList ControlsOutsideTheirParent(const QWidget& window) {
    QStringList outside;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Skips controls that belong to another top-level window, unnamed ones, and Qt's own "qt_"
        // parts, the same test as IsNamedControlOf.
        if (control->window() != &window || name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
        const QRect place = control->geometry();
        // Every control found is a descendant of window, so it has a parent widget.
        if (!QRect(QPoint(0, 0), control->parentWidget()->size()).contains(place))
            outside << QStringLiteral("%1 (%2,%3 %4 x %5)")
                           .arg(name)
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height());
    }
    return outside;
}

namespace {

bool IsNamedControlOf(const QWidget& control, const QWidget& window) {
    const QString name = control.objectName();
    return control.window() == &window && !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

// Gives a label's text, a button's text or a group box's title, and an empty string for any other
// control.
QString CaptionOf(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    return {};
}

// Two spaces per nesting level, then name and class, plus the caption, tool tip and default flags
// only when present, for example "  btnOk (QPushButton) "OK" [default]".
QString LineOf(const QWidget& control, int depth) {
    QString line = QString(2 * depth, u' ') + control.objectName() + " (" + control.metaObject()->className() + ")";
    // A window is described by its title, since it has no caption of its own.
    const QString caption = control.isWindow() ? control.windowTitle() : CaptionOf(control);
    if (!caption.isEmpty()) line += " \"" + caption + "\"";
    if (!control.toolTip().isEmpty()) line += " tip \"" + control.toolTip() + "\"";
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->isDefault()) line += " [default]";
        if (button->autoDefault()) line += " [auto-default]";
    }
    return line + "\n";
}

}  // namespace

// Lines follow the order of findChildren. Depth counts the named controls from the control up to
// the window, the control itself included, so unnamed containers in between add no indent. A named
// button inside a named group box is at depth 2.
std::string WindowText(const QWidget& window) {
    QString text = LineOf(window, 0);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!IsNamedControlOf(*control, window)) continue;
        int depth = 0;
        for (const QWidget* up = control; up != &window; up = up->parentWidget())
            if (IsNamedControlOf(*up, window)) ++depth;
        text += LineOf(*control, depth);
    }
    return text.toStdString();
}

// The timer is parented to the application and fires every 10 ms until a modal widget is visible;
// it then acts once and deletes itself.
void WhenModal(std::function<void(QWidget* modal)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling while there is no modal widget or it is not yet shown.
        if (!modal || !modal->isVisible()) return;
        // Stopped before the action runs, so a modal event loop started inside the action cannot
        // fire the timer again for the same window.
        timer->stop();
        timer->deleteLater();
        action(modal);
        // A failed check inside the action returns early; the window must not stay open forever.
        QTimer::singleShot(5000, modal, [modal] {
            if (modal->isVisible()) modal->close();
        });
    });
    timer->start();
}

// Qt Test calls init before each test function. The preview file goes into the temporary folder,
// leftovers from an earlier test are removed, and stored settings such as saved geometry are
// cleared.
void WindowTestCase::init() {
    windows::gsPreviewFile = temp_.path() + "/Vellpreview.htm";
    QFile::remove(windows::gsPreviewFile);
    QFile::remove(temp_.path() + "/tidemark.css");
    windows::OpenUserSettings()->clear();
}

}  // namespace vell::test
