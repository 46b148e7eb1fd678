// Twips: window places and sizes are kept in twips (1/1440 inch); Qt wants device-independent pixels.
#pragma once

#include <QRect>

class QWidget;

namespace vell::windows {

inline constexpr int kTwipsPerInch = 1440;

/// Pixels for a twips length at the given logical DPI (96 dpi: 15 twips per pixel), rounded.
int TwipsToPixels(double twips, double logicalDpi);
/// Twips for a pixel length at the given logical DPI, rounded to whole twips.
int PixelsToTwips(int pixels, double logicalDpi);
/// A rectangle given as left, top, width, height in twips.
QRect TwipsRect(int left, int top, int width, int height, double logicalDpi);

/// Places a child control from twips, using the widget's own logical DPI.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
/// Fixes a window's client size from twips.
void FixSizeTwips(QWidget* window, int width, int height);

}  // namespace vell::windows
