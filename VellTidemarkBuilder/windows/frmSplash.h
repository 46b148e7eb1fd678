// frmSplash: the title and version shown while the main window loads.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace vell::windows {

class frmSplash final : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    QFrame* fraMainFrame;
    QLabel* Picture1;
    QLabel* lblCompanyProduct;
    QLabel* lbTitle;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QLabel* lblCompany;
    QLabel* lblWarning;
};

}  // namespace vell::windows
