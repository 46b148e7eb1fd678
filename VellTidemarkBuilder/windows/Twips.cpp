/*
 * Converts twips to pixels and back by scaling with the logical DPI over 1440 twips per inch,
 * rounding to the nearest whole number; the widget helpers take the DPI from the widget.
 */
#include "VellTidemarkBuilder/windows/Twips.h"

#include <QWidget>
#include <cmath>

namespace vell::windows {

int TwipsToPixels(double twips, double logicalDpi) {
    // For example, 1440 twips at 96 dpi give 96 pixels, and 100 twips give 6.67, rounded to 7.
    return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}

int PixelsToTwips(int pixels, double logicalDpi) {
    // A zero or negative DPI gives 0 instead of dividing by it.
    if (logicalDpi <= 0) return 0;
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / logicalDpi));
}

QRect TwipsRect(int left, int top, int width, int height, double logicalDpi) {
    return {TwipsToPixels(left, logicalDpi), TwipsToPixels(top, logicalDpi), TwipsToPixels(width, logicalDpi),
            TwipsToPixels(height, logicalDpi)};
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    // The horizontal DPI is used for both axes.
    widget->setGeometry(TwipsRect(left, top, width, height, widget->logicalDpiX()));
}

void FixSizeTwips(QWidget* window, int width, int height) {
    const double dpi = window->logicalDpiX();
    window->setFixedSize(TwipsToPixels(width, dpi), TwipsToPixels(height, dpi));
}

}  // namespace vell::windows
