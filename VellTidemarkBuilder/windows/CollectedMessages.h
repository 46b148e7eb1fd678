// CollectedMessages: the platform's message box taken over for a while, so that what the library
// and the builder report during a refresh the user did not ask for can be shown in the window
// instead of in modal boxes (which would open a nested event loop in the middle of the refresh).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/HostServices.h"

namespace vell::windows {

class CollectedMessages {
public:
    /// Every message shown from now on is kept here; the handler installed before comes back when
    /// this goes.
    CollectedMessages();
    ~CollectedMessages();
    CollectedMessages(const CollectedMessages&) = delete;
    CollectedMessages& operator=(const CollectedMessages&) = delete;

    /// The texts in the order shown, line ends as "\n".
    const QStringList& Texts() const { return texts_; }
    /// Keeps a text of the caller's own (a failure it caught) after those collected.
    void Add(const QString& text);

private:
    platform::MessageBoxHandler previous_;
    QStringList texts_;
};

/// Runs an operation; a failure it throws is kept in the collection, as RunReportingErrors would
/// show it. Returns false when it failed.
bool RunCollectingErrors(CollectedMessages& messages, const std::function<void()>& operation);

}  // namespace vell::windows
