/*
 * The constructor saves the message-box handler in place and installs one that appends each
 * message's text, with the caption dropped. The destructor puts the saved handler back.
 * RunCollectingErrors adds thrown failures to the same list, after whatever was collected before.
 */
#include "VellTidemarkBuilder/windows/CollectedMessages.h"

#include <exception>

#include "VellTidemarkBuilder/windows/Messages.h"
#include "errors/AutomationError.h"

namespace vell::windows {

CollectedMessages::CollectedMessages() : previous_(platform::InstalledMessageBox()) {
    // The handler captures this, and it is replaced in the destructor before the object goes.
    platform::InstallMessageBox(
        [this](const std::string& text, const std::string&) { Add(QString::fromStdString(text)); });
}

CollectedMessages::~CollectedMessages() { platform::InstallMessageBox(std::move(previous_)); }

void CollectedMessages::Add(const QString& text) {
    QString plain = text;
    // CRLF pairs become LF so every stored text uses "\n" line ends.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texts_ << plain;
}

bool RunCollectingErrors(CollectedMessages& messages, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const vell::AutomationError& error) {
        messages.Add(ErrorText(error.Number(), QString::fromStdString(error.Description())));
    } catch (const std::exception& error) {
        messages.Add(QString::fromUtf8(error.what()));
    }
    return false;
}

}  // namespace vell::windows
