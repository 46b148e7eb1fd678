// Messages: how the windows talk to the user, always through the platform's message-box service
// (the program installs a Qt message box there; tests install a recorder).
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

class QMessageBox;
class QWidget;

namespace vell::windows {

/// The Qt message box for the platform service: modal, OK button only, no icon.
void ShowQtMessageBox(const std::string& text, const std::string& caption);
/// The narrowest window whose title bar shows the caption whole, beside its icon and close button.
int CaptionFittingWidth(const QString& caption);
/// The box ShowQtMessageBox shows, not yet shown: never so narrow that its caption is cut off,
/// however short the text.
std::unique_ptr<QMessageBox> MakeQtMessageBox(const QString& text, const QString& caption, QWidget* parent);
/// Installs the Qt message box and QCoreApplication::processEvents (user input excluded: it waits
/// until the run that pumps events has ended) into the platform services.
void InstallQtHostServices();

/// A builder message: OK only, the application title as caption.
void ShowMessage(const QString& text);
/// The text shown for a failure: "Error <number>: <description>".
QString ErrorText(int number, const QString& description);
/// Runs an operation; a failure it throws is shown as a message with its number and description.
/// Returns false when it failed.
bool RunReportingErrors(const std::function<void()>& operation);

}  // namespace vell::windows
