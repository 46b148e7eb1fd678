// frmSchedule: how the schedule file is read: the worksheet of a workbook schedule.
#pragma once

#include <QDialog>
#include <QSettings>

#include "VellTidemarkBuilder/builder/RunSettings.h"

class QLineEdit;

namespace vell::windows {

class frmSchedule final : public QDialog {
    Q_OBJECT
public:
    explicit frmSchedule(QWidget* owner, const RunSettings& settings);

    /// The settings with the choices made; the others as given.
    RunSettings settings;

    QLineEdit* txtSheetName;

    void accept() override;
};

/// The stored schedule choices (settings section "Options"); absent keys leave the defaults.
void LoadScheduleChoices(QSettings& store, RunSettings& settings);
void SaveScheduleChoices(QSettings& store, const RunSettings& settings);

}  // namespace vell::windows
