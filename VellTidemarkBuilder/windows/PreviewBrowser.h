// PreviewBrowser: the embedded HTML view of the main window, reduced to what the window needs.
#pragma once

#include <QWidget>
#include <functional>

namespace vell::windows {

class PreviewBrowser : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    /// Shows the local file at the path; navigating to the page already shown reloads it.
    virtual void Navigate(const QString& path) = 0;
};

/// Creates the view inside its parent; the program uses the web engine view, tests a recorder.
using PreviewBrowserFactory = std::function<PreviewBrowser*(QWidget* parent)>;

}  // namespace vell::windows
