// StatusPanels: the main window's status bar panels; the date and time panels keep themselves current.
#pragma once

#include <QLabel>

class QStatusBar;
class QTimer;

namespace vell::windows {

class ClockPanel final : public QLabel {
    Q_OBJECT
public:
    enum class Kind { Date, Time };
    ClockPanel(Kind kind, QWidget* parent);

private:
    void Tick();

    Kind kind_;
    QTimer* timer_;
};

/// Adds the three panels: the text "Status", the current date, the current time.
void AddStatusPanels(QStatusBar& bar);

}  // namespace vell::windows
