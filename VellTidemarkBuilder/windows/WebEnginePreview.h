// WebEnginePreview: the preview view built on QWebEngineView.
#pragma once

#include "VellTidemarkBuilder/windows/PreviewBrowser.h"

class QWebEngineView;

namespace vell::windows {

class WebEnginePreview final : public PreviewBrowser {
    Q_OBJECT
public:
    explicit WebEnginePreview(QWidget* parent);
    void Navigate(const QString& path) override;
    QWebEngineView* View() const { return view_; }

private:
    QWebEngineView* view_;
};

/// The factory the program hands the main window.
PreviewBrowserFactory WebEnginePreviewFactory();

}  // namespace vell::windows
