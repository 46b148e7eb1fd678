// frmPublishing: the publishing choices of a run: the calendar feed beside the pages and its zone.
#pragma once

#include <QDialog>

#include "VellTidemarkBuilder/builder/RunSettings.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vell::windows {

class frmPublishing final : public QDialog {
    Q_OBJECT
public:
    explicit frmPublishing(QWidget* owner, const RunSettings& settings);

    /// The settings with the choices made; the others as given.
    RunSettings settings;

    QCheckBox* chkWriteFeed;
    QLineEdit* txtTimeZone;
    QLabel* lblProblem;

    /// Takes the choices and closes, unless the zone is unknown (then says so and stays open).
    void accept() override;
};

}  // namespace vell::windows
