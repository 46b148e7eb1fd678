/*
 * Builds the About dialog with every control at a fixed place in twips, then fills in the title
 * and version and connects the two buttons. BuildControls must run before any line that uses a
 * control pointer, since it is what sets them. An event filter on the disclaimer label replaces
 * its text with the author credit on a Shift+right-click. The System Info button looks the tool up
 * on searchPath and starts it through the replaceable startProgram, and shows a message when
 * either step fails.
 */
#include "VellTidemarkBuilder/windows/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "VellTidemarkBuilder/windows/Controls.h"
#include "VellTidemarkBuilder/windows/Messages.h"
#include "VellTidemarkBuilder/windows/SysInfo.h"
#include "VellTidemarkBuilder/windows/WindowFonts.h"

namespace vell::windows {
namespace {

// A plain frame filled with one solid colour draws a line segment; its thickness is the height of
// the place.
QFrame* RuleLine(QWidget* parent, const char* name, TwipsPlace place, const char* colour) {
    auto* line = MakeControl<QFrame>(parent, name, place);
    line->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
    return line;
}

QLabel* RightLabel(QWidget* parent, const char* name, TwipsPlace place, const char* text) {
    auto* label = MakeControl<QLabel>(parent, name, place, QString::fromLatin1(text));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, TwipsPlace place, const QString& text) {
    auto* box = MakeControl<QLineEdit>(parent, name, place, text);
    box->setReadOnly(true);
    return box;
}

}  // namespace

// The modifiers must equal Shift exactly, so Shift+Ctrl with the right button gives false, and so
// does Shift with the left button.
bool IsCreditPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    return button == Qt::RightButton && modifiers == Qt::ShiftModifier;
}

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      startProgram([](const QString& program) { return QProcess::startDetached(program, {}); }) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());
    FixSizeTwips(this, 5676, 3564);
    // The label and button pointers are unset until this call, so everything below depends on it
    // running first.
    BuildControls();
    // Load: title and version; the caption stays "About".
    lblTitle->setText(ApplicationTitle());
    lblVersion->setText(ProgramVersionText());
    // The filter sees presses on the label before the label does.
    lblDisclaimer->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::BuildControls() {
    picIcon = MakeControl<QLabel>(this, "picIcon", {300, 300, 576, 576});
    picIcon->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    // The pixmap is asked for at the label's pixel width, which comes from the 576-twip place.
    picIcon->setPixmap(ApplicationPixmap(picIcon->width()));
    lblTitle = MakeControl<QLabel>(this, "lblTitle", {1056, 300, 3888, 300});
    lblVersion = MakeControl<QLabel>(this, "lblVersion", {1080, 600, 3888, 228});
    Label2 = MakeControl<QLabel>(this, "Label2", {552, 1200, 4968, 276}, OwnershipLine());
    Label1 = RightLabel(this, "Label1", {720, 1620, 972, 252}, "Email:");
    Text2 = ReadOnlyBox(this, "Text2", {1800, 1560, 2832, 288}, ContactEmail());
    Label3 = RightLabel(this, "Label3", {720, 1860, 972, 252}, "Web Site:");
    Text1 = ReadOnlyBox(this, "Text1", {1800, 1860, 2832, 288}, WebAddress());
    // The etched rule: white two pixels thick under a grey one.
    Line1[1] = RuleLine(this, "Line1(1)", {240, 2280, 5210, 30}, "#ffffff");
    // Created after Line1[1], this sibling is drawn on top of it. At 15 twips it covers only the
    // upper half of the 30-twip white frame, so white shows below the grey.
    Line1[0] = RuleLine(this, "Line1(0)", {240, 2280, 5225, 15}, "#808080");
    lblDisclaimer = MakeWrappedLabel(this, "lblDisclaimer", {240, 2400, 3876, 828}, Disclaimer());
    cmdOK = MakeControl<QPushButton>(this, "cmdOK", {4260, 2400, 1260, 345}, QStringLiteral("OK"));
    cmdOK->setDefault(true);  // Enter presses it; Escape closes the dialog the same way
    cmdSysInfo =
        MakeControl<QPushButton>(this, "cmdSysInfo", {4260, 2880, 1245, 345}, QStringLiteral("&System Info..."));
    // Otherwise the button would become the default while it has focus, and Enter would start the
    // tool instead of pressing OK.
    cmdSysInfo->setAutoDefault(false);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblDisclaimer && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The press is not consumed: the call below still passes it on, so the label handles it as
        // usual.
        if (IsCreditPress(press->button(), press->modifiers())) lblDisclaimer->setText(AuthorCredit());
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::StartSysInfo() {
    const QString program = LocateSysInfo(searchPath);
    // An empty path means the tool was not found; startProgram is called only with a found path.
    if (program.isEmpty() || !startProgram(program))
        ShowMessage(QStringLiteral("System Information Is Unavailable At This Time"));
}

}  // namespace vell::windows
