/*
 * Builds the frameless splash window: a boxed frame holding the program icon, maker name, title,
 * version, ownership line, contact line and disclaimer, each placed and sized in twips. The texts
 * whose length varies are set after placement, and their labels are resized to fit them. The
 * window is then centred on the screen.
 */
#include "VellTidemarkBuilder/windows/frmSplash.h"

#include <QFrame>
#include <QLabel>

#include "VellTidemarkBuilder/windows/AppIcons.h"
#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "VellTidemarkBuilder/windows/Controls.h"
#include "VellTidemarkBuilder/windows/WindowFonts.h"

namespace vell::windows {
namespace {

QLabel* Text(QWidget* parent, const char* name, TwipsPlace place, const QString& text, const QFont& font) {
    auto* label = MakeControl<QLabel>(parent, name, place, text);
    label->setFont(font);
    return label;
}

}  // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowIcon(ApplicationIcon());
    FixSizeTwips(this, 7188, 3540);
    fraMainFrame = MakeControl<QFrame>(this, "fraMainFrame", {60, 60, 7068, 3420});
    fraMainFrame->setFrameShape(QFrame::Box);
    Picture1 = MakeControl<QLabel>(fraMainFrame, "Picture1", {480, 660, 576, 576});
    // The pixmap is asked for at the label's width, which is known only once MakeControl has
    // placed the label.
    Picture1->setPixmap(ApplicationPixmap(Picture1->width()));
    lblCompanyProduct =
        Text(fraMainFrame, "lblCompanyProduct", {1440, 540, 4140, 408}, MakerName(), ArialFont(18, true, true));
    lbTitle = Text(fraMainFrame, "lbTitle", {1440, 1020, 3240, 324}, QString(), ArialFont(13.8, true));
    lblVersion = Text(fraMainFrame, "lblVersion", {4080, 1440, 1464, 288}, QString(), ArialFont(12, true));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCopyright = Text(fraMainFrame, "lblCopyright", {360, 1920, 5472, 252}, OwnershipLine(), ArialFont(8.4));
    lblCompany = Text(fraMainFrame, "lblCompany", {360, 2220, 4812, 252},
                      QStringLiteral("For Information, EMAIL: ") + ContactEmail(), ArialFont(8.4));
    lblWarning = MakeWrappedLabel(fraMainFrame, "lblWarning", {360, 2640, 6552, 612}, Disclaimer());
    lblWarning->setFont(ArialFont(7.8));

    // Load: title and version; the labels sized to their text keep their right or left edge.
    lbTitle->setText(ApplicationTitle());
    lbTitle->adjustSize();
    // geometry().right() is x + width - 1, and moving to right - width + 1 after resizing keeps
    // that edge. For example, x 100 and width 50 give right 149; a new width of 80 moves x to 70,
    // so the label still ends at 149.
    const int right = lblVersion->geometry().right();
    lblVersion->setText(ProgramVersionText());
    lblVersion->adjustSize();
    lblVersion->move(right - lblVersion->width() + 1, lblVersion->y());
    lblCompanyProduct->adjustSize();
    CentreOnScreen(*this);
}

}  // namespace vell::windows
