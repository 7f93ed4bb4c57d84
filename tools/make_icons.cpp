// Draws the project's own tool bar and menu images, the fallback for
// desktops whose icon theme lacks them, as PNG files in 16, 24 and 32
// pixels: resources/icons/<theme name>-<size>.png.
//
// Usage: make_icons [output-dir]   (default: resources/icons)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// Every picture is drawn on a 32 × 32 grid and scaled.
using Draw = std::function<void(QPainter&)>;

const QColor kOutline(60, 60, 60);
const QColor kPaper(255, 255, 255);
const QColor kFolder(240, 190, 60);
const QColor kFolderDark(200, 145, 30);
const QColor kBlue(52, 101, 164);
const QColor kGreen(60, 150, 40);
const QColor kRed(204, 40, 40);

QPen Outline(double width = 1.5) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void Page(QPainter& p, const QRectF& r)
{
    const double fold = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Outline());
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void TextLines(QPainter& p, const QRectF& r, int count)
{
    p.setPen(QPen(QColor(130, 130, 130), 1.5, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < count; ++i) {
        const double y = r.top() + i * r.height() / qMax(1, count - 1);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
    }
}

void DocumentOpen(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kFolderDark);
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(11, 8);
    back.lineTo(13, 11);
    back.lineTo(26, 11);
    back.lineTo(26, 27);
    back.lineTo(3, 27);
    back.closeSubpath();
    p.drawPath(back);
    Page(p, QRectF(8, 4, 15, 17));
    p.setBrush(kFolder);
    QPainterPath front;
    front.moveTo(3, 27);
    front.lineTo(7, 15);
    front.lineTo(30, 15);
    front.lineTo(26, 27);
    front.closeSubpath();
    p.drawPath(front);
}

void DocumentSave(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kBlue);
    QPainterPath disk;
    disk.moveTo(4, 4);
    disk.lineTo(24, 4);
    disk.lineTo(28, 8);
    disk.lineTo(28, 28);
    disk.lineTo(4, 28);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 4, 14, 9));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(8, 18, 16, 10));
    p.setBrush(kBlue);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17, 6, 3, 5));
}

void DocumentPrint(QPainter& p)
{
    Page(p, QRectF(9, 3, 14, 12));
    p.setPen(Outline());
    p.setBrush(QColor(190, 190, 190));
    p.drawRoundedRect(QRectF(3, 13, 26, 11), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 20, 14, 9));
    TextLines(p, QRectF(11, 23, 10, 3), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(25, 17), 1.5, 1.5);
}

void DocumentPageSetup(QPainter& p)
{
    Page(p, QRectF(5, 3, 20, 26));
    p.setPen(QPen(kBlue, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9, 9, 12, 16));
    p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap));
    // Arrows pointing at the margins.
    p.drawLine(QPointF(15, 17), QPointF(28, 17));
    p.drawLine(QPointF(28, 17), QPointF(25, 14));
    p.drawLine(QPointF(28, 17), QPointF(25, 20));
}

void EditCopy(QPainter& p)
{
    Page(p, QRectF(4, 3, 15, 19));
    TextLines(p, QRectF(7, 9, 8, 9), 4);
    Page(p, QRectF(13, 10, 15, 19));
    TextLines(p, QRectF(16, 16, 8, 9), 4);
}

void EditCut(QPainter& p)
{
    p.setPen(QPen(QColor(120, 120, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(20, 21));
    p.drawLine(QPointF(22, 3), QPointF(12, 21));
    p.setPen(QPen(kRed, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
    p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
}

void EditPaste(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(180, 130, 80));
    p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(9, 2, 10, 6), 1.5, 1.5);
    Page(p, QRectF(13, 11, 15, 19));
    TextLines(p, QRectF(16, 17, 8, 9), 4);
}

void EditClear(QPainter& p)
{
    p.translate(16, 16);
    p.rotate(-40);
    p.setPen(Outline());
    p.setBrush(QColor(235, 120, 140));
    p.drawRoundedRect(QRectF(-4, -11, 10, 16), 1.5, 1.5);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(-4, 5, 10, 7), 1.5, 1.5);
    p.resetTransform();
    p.setPen(QPen(QColor(120, 120, 120), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 29), QPointF(28, 29));
}

void DialogOk(QPainter& p)
{
    p.setPen(QPen(kGreen, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(5, 17);
    tick.lineTo(13, 25);
    tick.lineTo(27, 7);
    p.drawPath(tick);
}

void DialogCancel(QPainter& p)
{
    p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/icons");
    QDir().mkpath(dir);
    const std::pair<const char*, Draw> icons[] = {
        {"document-open", DocumentOpen}, {"document-save", DocumentSave},       {"document-print", DocumentPrint},
        {"document-page-setup", DocumentPageSetup}, {"edit-copy", EditCopy}, {"edit-cut", EditCut},
        {"edit-paste", EditPaste},         {"edit-clear", EditClear},         {"dialog-ok", DialogOk},
        {"dialog-cancel", DialogCancel}};
    for (const auto& [name, draw] : icons) {
        for (int size : {16, 24, 32}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(size / 32.0, size / 32.0);
            draw(p);
            p.end();
            const QString file = QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(name)).arg(size));
            if (!image.save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
