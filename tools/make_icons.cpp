// Draws every image the program bundles, in one place and one way:
//  - the tool bar, button and menu images, the fallback for desktops whose
//    icon theme lacks them, as PNG files in 16, 24 and 32 pixels named by
//    the theme: resources/icons/<theme name>-<size>.png;
//  - the program's own icon, as SVG (installed as the scalable icon) and as
//    PNG in the title-bar sizes and 256 pixels (installed for menus).
// The component palette's glyphs are bitmaps of the component library and
// have their own generator (make_glyphs.py).
//
// Usage: make_icons [output-dir]   (default: resources/icons)
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <vector>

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

void ZoomFitBest(QPainter& p)
{
    p.setPen(QPen(QColor(120, 120, 120), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 26, 26));
    p.setPen(Outline(2.0));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(14, 14), 7, 7);
    p.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.5, 19.5), QPointF(26, 26));
}

// A plus sign, the sign of adding an entry.
void Plus(QPainter& p, const QPointF& centre, double arm)
{
    p.setPen(QPen(kGreen, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

void ListAdd(QPainter& p) { Plus(p, QPointF(16, 16), 10); }

void FormatIndentMore(QPainter& p)
{
    // A tree line with an entry added one level in.
    p.setPen(QPen(QColor(110, 110, 110), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(5, 3), QPointF(5, 18));
    p.drawLine(QPointF(5, 18), QPointF(12, 18));
    p.drawLine(QPointF(5, 3), QPointF(20, 3));
    Plus(p, QPointF(21, 20), 7);
}

void EditDelete(QPainter& p)
{
    p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
}

// An arrow pointing up (or down when flipped), for moving an entry.
void Arrow(QPainter& p, bool down)
{
    if (down) {
        p.translate(0, 32);
        p.scale(1, -1);
    }
    QPainterPath arrow;
    arrow.moveTo(16, 4);
    arrow.lineTo(28, 17);
    arrow.lineTo(20, 17);
    arrow.lineTo(20, 28);
    arrow.lineTo(12, 28);
    arrow.lineTo(12, 17);
    arrow.lineTo(4, 17);
    arrow.closeSubpath();
    p.setPen(Outline());
    p.setBrush(kBlue);
    p.drawPath(arrow);
}

void GoUp(QPainter& p) { Arrow(p, false); }
void GoDown(QPainter& p) { Arrow(p, true); }

// The program's icon: a design window with its dotted grid, a placed button
// framed by the eight grab squares, and the mouse pointer, on a 256 grid.
struct TShape {
    enum { Rect, Polygon } Kind;
    QRectF Bounds;
    double Radius;
    QPolygonF Points;
    QColor Colour;
};

std::vector<TShape> ProgramIconShapes()
{
    std::vector<TShape> shapes;
    const auto rect = [&](double x, double y, double w, double h, double r, const char* colour) {
        shapes.push_back({TShape::Rect, QRectF(x, y, w, h), r, {}, QColor(QLatin1String(colour))});
    };
    const auto polygon = [&](std::initializer_list<QPointF> points, const char* colour) {
        shapes.push_back({TShape::Polygon, {}, 0, QPolygonF(QList<QPointF>(points)), QColor(QLatin1String(colour))});
    };
    rect(10, 22, 236, 214, 24, "#24405f");  // window frame and body
    rect(16, 28, 224, 202, 18, "#eef2f7");
    rect(16, 28, 224, 42, 18, "#3d6fb4");  // title bar with its buttons
    rect(16, 52, 224, 18, 0, "#3d6fb4");
    rect(200, 40, 18, 18, 4, "#e8eef8");
    rect(174, 40, 18, 18, 4, "#9fbbe3");
    for (int gy = 84; gy < 222; gy += 16)
        for (int gx = 28; gx < 234; gx += 16)
            rect(gx, gy, 3, 3, 0, "#8794a8");
    rect(52, 104, 124, 58, 9, "#55657c");  // the placed button
    rect(55, 107, 118, 52, 7, "#ffffff");
    rect(78, 127, 72, 10, 4, "#b8c4d6");
    for (int cx : {52, 114, 176})
        for (int cy : {104, 133, 162})
            if (cx != 114 || cy != 133)
                rect(cx - 7, cy - 7, 14, 14, 0, "#111820");
    polygon({{146, 144}, {146, 224}, {166, 204}, {180, 234}, {198, 226}, {184, 197}, {212, 196}}, "#ffffff");
    polygon({{152, 158}, {152, 210}, {167, 195}, {182, 226}, {190, 222}, {175, 191}, {197, 190}}, "#14202e");
    return shapes;
}

void ProgramIcon(QPainter& p)
{
    p.scale(32.0 / 256, 32.0 / 256);
    p.setPen(Qt::NoPen);
    for (const TShape& shape : ProgramIconShapes()) {
        p.setBrush(shape.Colour);
        if (shape.Kind == TShape::Rect)
            p.drawRoundedRect(shape.Bounds, shape.Radius, shape.Radius);
        else
            p.drawPolygon(shape.Points);
    }
}

QByteArray ProgramIconSvg()
{
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                     "  <title>Form designer</title>\n";
    for (const TShape& shape : ProgramIconShapes()) {
        const QByteArray colour = shape.Colour.name().toLatin1();
        if (shape.Kind == TShape::Rect) {
            const QRectF& r = shape.Bounds;
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toLatin1();
            if (shape.Radius > 0)
                svg += QStringLiteral(" rx=\"%1\"").arg(shape.Radius).toLatin1();
        } else {
            QStringList points;
            for (const QPointF& point : shape.Points)
                points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
            svg += "  <polygon points=\"" + points.join(u' ').toLatin1() + '"';
        }
        svg += " fill=\"" + colour + "\"/>\n";
    }
    return svg + "</svg>\n";
}

bool WritePng(const QString& dir, const QString& name, int size, const Draw& draw)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    const QString file = QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(name).arg(size));
    if (image.save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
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
        {"dialog-cancel", DialogCancel},   {"zoom-fit-best", ZoomFitBest},    {"list-add", ListAdd},
        {"format-indent-more", FormatIndentMore}, {"edit-delete", EditDelete}, {"go-up", GoUp},
        {"go-down", GoDown}};
    for (const auto& [name, draw] : icons)
        for (int size : {16, 24, 32})
            if (!WritePng(dir, QLatin1String(name), size, draw))
                return 1;
    for (int size : {16, 24, 32, 48, 256})
        if (!WritePng(dir, QStringLiteral("formdesigner"), size, ProgramIcon))
            return 1;
    QFile svg(QDir(dir).filePath(QStringLiteral("formdesigner.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(ProgramIconSvg()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
