#include "VellTidemarkBuilder/windows/WebEnginePreview.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace vell::windows {

WebEnginePreview::WebEnginePreview(QWidget* parent) : PreviewBrowser(parent), view_(new QWebEngineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

void WebEnginePreview::Navigate(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(path);
    // The same address again must show the rewritten file, not the page the view holds.
    if (view_->url() == url)
        view_->reload();
    else
        view_->load(url);
}

PreviewBrowserFactory WebEnginePreviewFactory() {
    return [](QWidget* parent) -> PreviewBrowser* { return new WebEnginePreview(parent); };
}

}  // namespace vell::windows
