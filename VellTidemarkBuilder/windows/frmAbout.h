// frmAbout: "About", title, version, the maker's texts and a way to the system information tool.
#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vell::windows {

/// Whether a mouse press asks for the author credit: the right button with Shift alone.
bool IsCreditPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    /// Starts a program detached; tests record instead. Returns whether it started.
    std::function<bool(const QString& program)> startProgram;
    /// Where "&System Info..." looks for a program on PATH (empty: the PATH environment).
    QStringList searchPath;

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text1;
    QFrame* Line1[2];
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void StartSysInfo();
};

}  // namespace vell::windows
