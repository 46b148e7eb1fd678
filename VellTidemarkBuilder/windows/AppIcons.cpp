/*
 * Paints the application picture and the toolbar images with QPainter, so no image files are
 * loaded. Paint gives each drawing function a 32 by 32 unit canvas scaled to the requested pixel
 * size. ApplicationPixmap layers the wave over the calendar page. ApplicationIcon collects that
 * picture at several sizes. MenuImages keys three single-size images by name.
 */
#include "VellTidemarkBuilder/windows/AppIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace vell::windows {
namespace {

const QColor kNavy(0x1f, 0x3a, 0x68);
const QColor kSea(0x2e, 0x86, 0xc1);
const QColor kPaper(0xfd, 0xfe, 0xfe);

// Paints on a 32 by 32 canvas scaled to the pixmap's size.
QPixmap Paint(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    // A new QPixmap's contents are undefined, so it is cleared to transparent and only the drawn
    // shapes cover the background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 16 the scale is 0.5, so the 26-unit-wide page becomes 13 pixels.
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

void DrawCalendarPage(QPainter& p) {
    p.setPen(QPen(kNavy, 1.5));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(3, 5, 26, 24), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    // The band is inset by 0.75, half the 1.5 pen width, so it fills the page's top inside the
    // outline.
    p.drawRect(QRectF(3.75, 5.75, 24.5, 6));
    p.setBrush(kNavy);
    // These bars run from y 2 to 8 across the page's top edge at y 5, so they stand out above it.
    p.drawRect(QRectF(8, 2, 3, 6));
    p.drawRect(QRectF(21, 2, 3, 6));
}

void DrawWave(QPainter& p) {
    QPainterPath wave;
    wave.moveTo(4, 21);
    // Two cubic curves make the crests between x 4 and 28, then the path drops to y 28 and closes
    // to fill the page's lower part.
    wave.cubicTo(9, 15, 12, 27, 17, 21);
    wave.cubicTo(22, 15, 25, 27, 28, 21);
    wave.lineTo(28, 28);
    wave.lineTo(4, 28);
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kSea);
    p.drawPath(wave);
}

void DrawProperties(QPainter& p) {
    p.setPen(QPen(kNavy, 2));
    for (int row = 0; row < 3; ++row) {
        const double y = 8 + row * 8;
        p.drawLine(QPointF(4, y), QPointF(28, y));
        // The middle row gets a sea-coloured knob at x 20; the other rows get paper-coloured knobs
        // at x 11.
        p.setBrush(row == 1 ? kSea : kPaper);
        p.drawEllipse(QPointF(row == 1 ? 20 : 11, y), 3.5, 3.5);
    }
}

void DrawGenerate(QPainter& p) {
    p.setPen(QPen(kNavy, 1.5));
    p.setBrush(kPaper);
    // Counting down paints the sheet at (12,12) first and the one at (4,4) last, so the front
    // sheet covers the others.
    for (int i = 2; i >= 0; --i) p.drawRect(QRectF(4 + i * 4, 4 + i * 4, 16, 18));
    p.setPen(QPen(kSea, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 18), QPointF(25, 28));
}

}  // namespace

QPixmap ApplicationPixmap(int size) {
    return Paint(size, [](QPainter& p) {
        DrawCalendarPage(p);
        DrawWave(p);
    });
}

QIcon ApplicationIcon() {
    QIcon icon;
    // Each size is painted on its own rather than scaled from one pixmap, so small sizes are drawn
    // at their own resolution.
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(ApplicationPixmap(size));
    return icon;
}

QMap<QString, QIcon> MenuImages() {
    return {{QStringLiteral("DATE"), QIcon(Paint(32, DrawCalendarPage))},
            {QStringLiteral("PROP"), QIcon(Paint(32, DrawProperties))},
            {QStringLiteral("GEN"), QIcon(Paint(32, DrawGenerate))}};
}

}  // namespace vell::windows
