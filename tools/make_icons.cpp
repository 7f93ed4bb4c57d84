// Draws every image the program bundles, in one place and one way:
//  - the tool bar, button and menu images, the fallback for desktops whose
//    icon theme lacks them, as PNG files in 16, 24 and 32 pixels named by
//    the theme: resources/icons/<theme name>-<size>.png;
//  - the program's own icon, as SVG (installed as the scalable icon) and as
//    PNG in the title-bar sizes and 256 pixels (installed for menus);
//  - the component palette's glyphs, as PNG files at 1, 1.5 and 2 times
//    their size (24 pixels; the cursor button's arrow 18):
//    resources/glyphs/<resource name>-<size>.png.
//
// Usage: make_icons [resources-dir]   (default: resources)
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

// Colours shared by the 32-grid icons: kOutline is the pen colour of Outline(), kPaper fills every
// Page, and the two folder tones give the folder's back and front.
const QColor kOutline(60, 60, 60);
const QColor kPaper(255, 255, 255);
const QColor kFolder(240, 190, 60);
const QColor kFolderDark(200, 145, 30);
const QColor kBlue(52, 101, 164);
const QColor kGreen(60, 150, 40);
const QColor kRed(204, 40, 40);

// Round caps and joins, 1.5 units wide by default; scaled by size/32 that is 0.75 pixel at 16 and
// 1.5 pixels at 32.
QPen Outline(double width = 1.5) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void Page(QPainter& p, const QRectF& r)
{
    // The fold is 30% of the width: a page 15 wide cuts its top right corner 4.5 units each way,
    // from (right-4.5, top) to (right, top+4.5).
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
    // These two lines draw the crease, closing the folded-down triangle against the diagonal cut.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void TextLines(QPainter& p, const QRectF& r, int count)
{
    p.setPen(QPen(QColor(130, 130, 130), 1.5, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < count; ++i) {
        // Lines spread evenly from top to bottom: four lines over a height of 9 fall at 0, 3, 6
        // and 9. qMax keeps a count of 1 from dividing by zero, putting its single line at the
        // top; a count of 0 draws nothing.
        const double y = r.top() + i * r.height() / qMax(1, count - 1);
        // Every second line ends 30% of the width short, so the text looks ragged.
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
    }
}

// Painting order builds the depth: the folder's back first, then the page, then the front flap, so
// the page seems to stand inside the folder.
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
    // The white top part and the grey lower part are both drawn with the outline pen over the blue
    // body.
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 4, 14, 9));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(8, 18, 16, 10));
    p.setBrush(kBlue);
    // The last blue block is drawn without a pen, as a plain fill inside the white top part.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17, 6, 3, 5));
}

void DocumentPrint(QPainter& p)
{
    // The page comes first so the printer body from y 13 to 24 covers its lower part; the output
    // sheet then runs from 20 to 29, below the body.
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
    // The dashed margin box sits 4 units inside the page at the sides and bottom and 6 at the top.
    p.drawRect(QRectF(9, 9, 12, 16));
    p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap));
    // Arrows pointing at the margins.
    p.drawLine(QPointF(15, 17), QPointF(28, 17));
    // Two short strokes from the tip at (28, 17), 3 units back each way, make the arrowhead.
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
    // The two blades cross at (16, 13.8); the handles' rings drawn next sit 4.5 units round (9,
    // 24) and (23, 24).
    p.drawLine(QPointF(10, 3), QPointF(20, 21));
    p.drawLine(QPointF(22, 3), QPointF(12, 21));
    p.setPen(QPen(kRed, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
    p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
}

void EditPaste(QPainter& p)
{
    // The brown board first, then the grey clip over its top edge at y 2, then the page over its
    // lower right.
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
    // Moving the origin to the centre and turning it by -40 degrees lets the eraser be drawn
    // upright around (0, 0): the pink body from y -11 to 5, the blue end from 5 to 12.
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
    // No brush, because drawPath would otherwise fill the open tick as a closed triangle; one path
    // lets the round join shape the corner at (13, 25).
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
    // Two 5-unit strokes crossing at the grid's centre, (16, 16).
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
    // The handle starts at (19.5, 19.5), just past the lens rim, which at 45 degrees lies at about
    // 18.95.
    p.drawLine(QPointF(19.5, 19.5), QPointF(26, 26));
}

// A plus sign, the sign of adding an entry.
void Plus(QPainter& p, const QPointF& centre, double arm)
{
    // The arm is half a bar's length: ListAdd's arm of 10 spans 6 to 26 both ways.
    p.setPen(QPen(kGreen, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

void ListAdd(QPainter& p) { Plus(p, QPointF(16, 16), 10); }

void FormatIndentMore(QPainter& p)
{
    // A tree line with an entry added one level in.
    p.setPen(QPen(QColor(110, 110, 110), 2, Qt::SolidLine, Qt::FlatCap));
    // A vertical stem from y 3 to 18 with a branch right to x 12 and a top line to x 20; the plus
    // at (21, 20) with arm 7 spans 14 to 28 across.
    p.drawLine(QPointF(5, 3), QPointF(5, 18));
    p.drawLine(QPointF(5, 18), QPointF(12, 18));
    p.drawLine(QPointF(5, 3), QPointF(20, 3));
    Plus(p, QPointF(21, 20), 7);
}

void EditDelete(QPainter& p)
{
    // A minus sign in the same red 5-unit pen as the cancel cross.
    p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
}

// An arrow pointing up (or down when flipped), for moving an entry.
void Arrow(QPainter& p, bool down)
{
    if (down) {
        // Translating by 32 and then scaling y by -1 maps y to 32-y, so the tip at y 4 lands at 28
        // and the arrow points down.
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
    // Kind decides which fields count: a Rect uses Bounds and Radius, a Polygon uses Points, and
    // Colour fills either. ProgramIcon and ProgramIconSvg both read the same list, so the PNG and
    // SVG icons match.
    enum { Rect, Polygon } Kind;
    QRectF Bounds;
    double Radius;
    QPolygonF Points;
    QColor Colour;
};

std::vector<TShape> ProgramIconShapes()
{
    std::vector<TShape> shapes;
    // Both helpers append in call order, and that order is painting order: later shapes cover
    // earlier ones.
    const auto rect = [&](double x, double y, double w, double h, double r, const char* colour) {
        shapes.push_back({TShape::Rect, QRectF(x, y, w, h), r, {}, QColor(QLatin1String(colour))});
    };
    const auto polygon = [&](std::initializer_list<QPointF> points, const char* colour) {
        shapes.push_back({TShape::Polygon, {}, 0, QPolygonF(QList<QPointF>(points)), QColor(QLatin1String(colour))});
    };
    rect(10, 22, 236, 214, 24, "#24405f");  // window frame and body
    rect(16, 28, 224, 202, 18, "#eef2f7");
    rect(16, 28, 224, 42, 18, "#3d6fb4");  // title bar with its buttons
    // A square-cornered strip over the title bar's lower half squares off the rounded bar's bottom
    // corners where it meets the body.
    rect(16, 52, 224, 18, 0, "#3d6fb4");
    rect(200, 40, 18, 18, 4, "#e8eef8");
    rect(174, 40, 18, 18, 4, "#9fbbe3");
    // Grid dots every 16 units: 9 rows from y 84 to 212 and 13 columns from x 28 to 220, 117 dots.
    for (int gy = 84; gy < 222; gy += 16)
        for (int gx = 28; gx < 234; gx += 16)
            rect(gx, gy, 3, 3, 0, "#8794a8");
    rect(52, 104, 124, 58, 9, "#55657c");  // the placed button
    rect(55, 107, 118, 52, 7, "#ffffff");
    rect(78, 127, 72, 10, 4, "#b8c4d6");
    // The squares, 14 units wide, are centred on the corners and edge midpoints of the button's
    // outline (x 52 to 176, y 104 to 162); the centre point (114, 133) is skipped, leaving eight.
    for (int cx : {52, 114, 176})
        for (int cy : {104, 133, 162})
            if (cx != 114 || cy != 133)
                rect(cx - 7, cy - 7, 14, 14, 0, "#111820");
    // A white pointer and then a smaller dark one inside it, so the white shows as the pointer's
    // border.
    polygon({{146, 144}, {146, 224}, {166, 204}, {180, 234}, {198, 226}, {184, 197}, {212, 196}}, "#ffffff");
    polygon({{152, 158}, {152, 210}, {167, 195}, {182, 226}, {190, 222}, {175, 191}, {197, 190}}, "#14202e");
    return shapes;
}

void ProgramIcon(QPainter& p)
{
    // The 256 grid is scaled to 32 here, and WriteIcon scales 32 to pixels, giving size/256 in
    // all: 0.0625 at 16 pixels, 1 at 256.
    p.scale(32.0 / 256, 32.0 / 256);
    // No pen, so every shape is a plain fill, as in the SVG, whose elements carry only fill.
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
    // The SVG text is built by hand from the same shape list, with numbers written by
    // QString::arg's default formatting of doubles.
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                     "  <title>Form designer</title>\n";
    for (const TShape& shape : ProgramIconShapes()) {
        // QColor::name gives the "#rrggbb" form the fill attribute takes.
        const QByteArray colour = shape.Colour.name().toLatin1();
        if (shape.Kind == TShape::Rect) {
            const QRectF& r = shape.Bounds;
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toLatin1();
            // rx is written only for rounded shapes; SVG uses rx for both radii when ry is absent.
            if (shape.Radius > 0)
                svg += QStringLiteral(" rx=\"%1\"").arg(shape.Radius).toLatin1();
        } else {
            QStringList points;
            for (const QPointF& point : shape.Points)
                points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
            // Polygon points are written as "x,y" pairs separated by spaces.
            svg += "  <polygon points=\"" + points.join(u' ').toLatin1() + '"';
        }
        svg += " fill=\"" + colour + "\"/>\n";
    }
    return svg + "</svg>\n";
}

// Paints a see-through picture of size pixels and writes it as
// <dir>/<name>-<size>.png.
bool WritePng(const QString& dir, const QString& name, int size, const Draw& paint)
{
    // A premultiplied ARGB image filled with transparent, so every pixel left unpainted stays
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    // The painter is ended before saving so that all its painting is in the image.
    p.end();
    // For example, name "edit-copy" at size 24 gives "edit-copy-24.png".
    const QString file = QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(name).arg(size));
    if (image.save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

// ---------------------------------------------------------------- palette glyphs

// The palette's glyphs are drawn on a grid of 24 units (the cursor button's
// arrow on 18). Straight edges land on whole pixels and every line is as
// thick as one unit rounds to, so that a glyph stays crisp and its lines
// even at 1.5 and 2 times; slanted and round parts are drawn smooth. The
// colours are those of a classic desktop's controls.
const QColor kInk(0, 0, 0);
// kShadow and kLight are the two sides of every bevel, kFace the grey of raised surfaces and
// kTrack the scroll bar's track.
const QColor kShadow(128, 128, 128);
const QColor kFace(192, 192, 192);
const QColor kLight(255, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kTrack(224, 224, 224);

class TGlyphCanvas {
public:
    // S is pixels per unit; T is the line thickness in pixels, S rounded and at least 1: 1 at 1x,
    // 2 at both 1.5x and 2x.
    TGlyphCanvas(QPainter& painter, double scale) : P(painter), S(scale), T(qMax(1, qRound(scale))) {}

    // The pixels a box of units covers.
    QRect Box(double x, double y, double w, double h) const
    {
        // Both edges are rounded, not the width, so boxes that touch in units also touch in
        // pixels: at S 1.5 a box from x 1, 3 wide, runs from pixel 2 to 6, 4 pixels.
        const int left = qRound(x * S);
        const int top = qRound(y * S);
        return QRect(left, top, qRound((x + w) * S) - left, qRound((y + h) * S) - top);
    }
    void Fill(const QRect& r, const QColor& c) { P.fillRect(r, c); }
    void Fill(double x, double y, double w, double h, const QColor& c) { Fill(Box(x, y, w, h), c); }
    // A line one unit thick, w units long, its top left at (x, y).
    void HLine(double x, double y, double w, const QColor& c)
    {
        // Only the box's position is used; the thickness is always T, so every line in a glyph is
        // equally thick: at 1.5x, y 3 starts at pixel 5 and is 2 pixels high.
        const QRect b = Box(x, y, w, 1);
        P.fillRect(b.x(), b.y(), b.width(), T, c);
    }
    void VLine(double x, double y, double h, const QColor& c)
    {
        const QRect b = Box(x, y, 1, h);
        P.fillRect(b.x(), b.y(), T, b.height(), c);
    }
    // One ring of a bevel, one line thick: top and left in one colour,
    // bottom and right in the other. Returns what lies inside it.
    QRect Ring(const QRect& r, const QColor& topLeft, const QColor& bottomRight)
    {
        // Top and left are filled first, so the bottom and right strips overwrite the top-right
        // and bottom-left corners; the result shrinks by T on each side, which lets rings nest
        // into a two-line bevel.
        P.fillRect(r.x(), r.y(), r.width(), T, topLeft);
        P.fillRect(r.x(), r.y(), T, r.height(), topLeft);
        P.fillRect(r.x(), r.bottom() + 1 - T, r.width(), T, bottomRight);
        P.fillRect(r.right() + 1 - T, r.y(), T, r.height(), bottomRight);
        return r.adjusted(T, T, -T, -T);
    }
    // A sunken white field (edit box, memo, list box, check box).
    QRect Field(double x, double y, double w, double h)
    {
        // Outer ring shadow over light, inner ring ink over face: the two-line sunken edge, then a
        // white inside.
        const QRect inside = Ring(Ring(Box(x, y, w, h), kShadow, kLight), kInk, kFace);
        Fill(inside, kLight);
        return inside;
    }
    // A raised grey face (menus, scroll bar buttons), edged in black.
    QRect Raised(const QRect& r)
    {
        // The reverse of Field: light over ink outside, face over shadow inside, then a grey face.
        const QRect inside = Ring(Ring(r, kLight, kInk), kFace, kShadow);
        Fill(inside, kFace);
        return inside;
    }
    // An etched frame (group box): a dark line with a light one beside it.
    void Etched(const QRect& r)
    {
        // The light ring, shifted T right and down, goes first and the shadow ring over it, so the
        // light shows only just inside and just outside the dark line; it reaches T past r at the
        // right and bottom.
        Ring(r.translated(T, T), kLight, kLight);
        Ring(r, kShadow, kShadow);
    }
    // Leaves a box of units see-through again (the gap for a caption).
    void Clear(double x, double y, double w, double h)
    {
        P.save();
        // Clear mode sets the covered pixels to fully transparent; save and restore put the normal
        // mode back for later fills.
        P.setCompositionMode(QPainter::CompositionMode_Clear);
        P.fillRect(Box(x, y, w, h), Qt::transparent);
        P.restore();
    }
    // Smooth drawing in units.
    template <typename F>
    void Smooth(F draw)
    {
        // Scaling by S lets the callback draw in grid units with antialiasing; restoring
        // afterwards keeps the Box-based fills in whole unsmoothed pixels.
        P.save();
        P.setRenderHint(QPainter::Antialiasing);
        P.scale(S, S);
        draw(P);
        P.restore();
    }
    // Strokes in ink, w units wide.
    void Strokes(const QPainterPath& path, double w = 1.0)
    {
        Smooth([&](QPainter& p) {
            // Flat caps and mitre joins make strokes end exactly at their points instead of
            // running past them.
            p.setPen(QPen(kInk, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        });
    }
    void Triangle(std::initializer_list<QPointF> points)
    {
        Smooth([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF(QList<QPointF>(points)));
        });
    }

private:
    QPainter& P;
    const double S;
    const int T;
};

using GlyphDraw = void (*)(TGlyphCanvas&);

// The mouse pointer with its tip at `tip`, `size` units high.
void Pointer(TGlyphCanvas& c, QPointF tip, double size)
{
    // The shape is designed 16 units high and scaled by k, so size 14 gives k 0.875; the half-unit
    // offset puts the one-unit outline on pixel centres at 1x.
    const double k = size / 16.0;
    QPolygonF shape;
    for (const QPointF& point : {QPointF(0, 0), QPointF(0, 14), QPointF(3.2, 10.9), QPointF(5.6, 16), QPointF(7.6, 15.1),
                                 QPointF(5.3, 10), QPointF(9.8, 10)})
        shape << tip + QPointF(0.5, 0.5) + point * k;
    c.Smooth([&](QPainter& p) {
        p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(kLight);
        p.drawPolygon(shape);
    });
}

// The caption "ABC" of a group box, its letters 5 units high from `top`.
void Caption(TGlyphCanvas& c, double top)
{
    QPainterPath path;
    const auto polyline = [&](std::initializer_list<QPointF> points) {
        // Each call starts a new subpath at its first point, shifted down by top; the first lineTo
        // is to that same point.
        path.moveTo(*points.begin() + QPointF(0, top));
        for (const QPointF& point : points)
            path.lineTo(point + QPointF(0, top));
    };
    // The letter A: both legs with a bevelled apex, then its crossbar.
    polyline({{5.5, 5}, {5.5, 1.3}, {6.5, 0.3}, {7.5, 1.3}, {7.5, 5}});
    polyline({{5.5, 2.5}, {7.5, 2.5}});
    // The letter B: its stem, then the upper and lower bowls.
    polyline({{9.5, 0}, {9.5, 5}});
    polyline({{9.5, 0.5}, {10.9, 0.5}, {11.5, 1.1}, {10.9, 2.5}, {9.5, 2.5}});
    polyline({{10.9, 2.5}, {11.5, 3.2}, {11.5, 3.9}, {10.9, 4.5}, {9.5, 4.5}});
    // The letter C, as one polyline with cut corners.
    polyline({{15.8, 0.5}, {14.2, 0.5}, {13.5, 1.2}, {13.5, 3.8}, {14.2, 4.5}, {15.8, 4.5}});
    c.Strokes(path);
}

// A round radio button centred at `centre`, `radius` units, with its dot
// when checked.
void RadioCircle(TGlyphCanvas& c, QPointF centre, double radius, bool checked)
{
    // The white inside has radius - 1, so it stays within the two rings drawn on it.
    c.Smooth([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        p.drawEllipse(centre, radius - 1, radius - 1);
        p.setBrush(Qt::NoBrush);
        const auto ring = [&](double r, const QColor& topLeft, const QColor& bottomRight) {
            const QRectF box(centre - QPointF(r, r), centre + QPointF(r, r));
            p.setPen(QPen(topLeft, 1.0, Qt::SolidLine, Qt::FlatCap));
            // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock: 45
            // to 225 degrees is the upper-left half, 225 to 405 the lower-right.
            p.drawArc(box, 45 * 16, 180 * 16);
            p.setPen(QPen(bottomRight, 1.0, Qt::SolidLine, Qt::FlatCap));
            p.drawArc(box, 225 * 16, 180 * 16);
        };
        // Radii of radius - 0.5 and radius - 1.5 centre each one-unit pen inside the outer two
        // units of the circle.
        ring(radius - 0.5, kShadow, kLight);
        ring(radius - 1.5, kInk, kFace);
        if (checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            // The dot is 40% of the radius: 3.2 units for the radio button glyph's radius of 8.
            p.drawEllipse(centre, radius * 0.4, radius * 0.4);
        }
    });
}

void GlyphMainMenu(TGlyphCanvas& c)
{
    // The window's black edge is filled white inside, under the title and menu bars drawn next.
    c.Fill(c.Ring(c.Box(1, 1, 22, 22), kInk, kInk), kLight);
    c.Fill(2, 2, 20, 3, kNavy);  // title bar with its caption and buttons
    c.HLine(3, 3, 7, kLight);
    c.Fill(18, 3, 1, 1, kFace);
    c.Fill(20, 3, 1, 1, kFace);
    c.Fill(2, 5, 20, 4, kFace);  // the menu bar, its first item open
    c.Fill(3, 6, 6, 3, kNavy);
    c.HLine(4, 7, 4, kLight);
    c.HLine(10, 7, 4, kInk);
    c.HLine(15, 7, 4, kInk);
    // The dropped-down menu: a raised box under the open item, with one entry highlighted in navy.
    c.Raised(c.Box(3, 9, 12, 12));
    c.HLine(5, 11, 5, kInk);
    c.Fill(4, 13, 9, 3, kNavy);
    c.HLine(5, 14, 6, kLight);
    c.HLine(5, 17, 7, kInk);
}

void GlyphPopupMenu(TGlyphCanvas& c)
{
    // A raised menu box with one highlighted entry, and the pointer over it at (12, 8).
    c.Raised(c.Box(1, 1, 15, 15));
    c.HLine(3, 3, 7, kInk);
    c.Fill(2, 5, 12, 3, kNavy);
    c.HLine(3, 6, 8, kLight);
    c.HLine(3, 9, 5, kInk);
    c.HLine(3, 11, 9, kInk);
    c.HLine(3, 13, 6, kInk);
    Pointer(c, QPointF(12, 8), 14);
}

void GlyphLabel(TGlyphCanvas& c)
{
    QPainterPath legs;
    legs.moveTo(3.4, 19);
    legs.lineTo(12, 2.6);
    legs.lineTo(20.6, 19);
    // The letter A's legs as one stroke 2.7 units wide, then straight fills for the crossbar and
    // the two feet.
    c.Strokes(legs, 2.7);
    c.Fill(10, 2, 4, 2, kInk);  // the flat top of the letter
    c.Fill(5, 12, 14, 2, kInk);
    c.HLine(1, 19, 7, kInk);
    c.HLine(16, 19, 7, kInk);
}

void GlyphEdit(TGlyphCanvas& c)
{
    c.Field(1, 5, 22, 14);
    // "ab" and the caret; the straight strokes on whole pixels.
    QPainterPath bowls;
    // The bowls of "a" and "b" are smooth ellipses; the lines after them are the stems and the
    // caret, on whole pixels.
    bowls.addEllipse(QRectF(5.5, 12.5, 3.5, 2));
    bowls.addEllipse(QRectF(12, 10.5, 3, 4));
    c.Strokes(bowls);
    c.HLine(6, 10, 3, kInk);
    c.VLine(9, 11, 4, kInk);
    c.VLine(11, 8, 7, kInk);
    c.VLine(17, 9, 7, kInk);
}

void GlyphMemo(TGlyphCanvas& c)
{
    c.Field(1, 2, 22, 20);
    const double lines[][3] = {{4, 5, 6}, {11, 5, 7}, {4, 8, 3}, {8, 8, 11}, {4, 11, 9},
                               {14, 11, 3}, {4, 14, 7}, {12, 14, 6}, {4, 17, 5}};
    for (const auto& line : lines)
        c.HLine(line[0], line[1], line[2], kInk);
}

void GlyphButton(TGlyphCanvas& c)
{
    // A black ring, then the light and shadow bevel inside it, and the grey face.
    const QRect face = c.Ring(c.Ring(c.Box(1, 4, 22, 16), kInk, kInk), kLight, kShadow);
    c.Fill(face, kFace);
    QPainterPath ok;
    // "OK": an ellipse for the O, then the K's stem and its two arms meeting at (14, 11.5).
    ok.addEllipse(QRectF(6, 9, 3, 5));
    ok.moveTo(13, 8);
    ok.lineTo(13, 15);
    ok.moveTo(17.6, 8);
    ok.lineTo(14, 11.5);
    ok.lineTo(17.6, 15);
    c.Strokes(ok, 2.0);
}

void GlyphCheckBox(TGlyphCanvas& c)
{
    c.Field(4, 4, 16, 16);
    QPainterPath tick;
    // The tick, 2.2 units wide, inside the sunken 16-unit box.
    tick.moveTo(8.5, 11.5);
    tick.lineTo(10.5, 14);
    tick.lineTo(15.5, 8.5);
    c.Strokes(tick, 2.2);
}

void GlyphRadioButton(TGlyphCanvas& c) { RadioCircle(c, QPointF(12, 12), 8, true); }

void GlyphListBox(TGlyphCanvas& c)
{
    c.Field(1, 2, 22, 20);
    c.HLine(5, 5, 9, kInk);
    c.HLine(5, 8, 12, kInk);
    // The selected row: a navy bar with a white line of text in it.
    c.Fill(3, 10, 18, 3, kNavy);
    c.HLine(5, 11, 10, kLight);
    c.HLine(5, 14, 7, kInk);
    c.HLine(5, 17, 11, kInk);
}

void GlyphComboBox(TGlyphCanvas& c)
{
    // The closed box with its selected text in navy, the raised drop button with its triangle,
    // then the open list below.
    c.Field(1, 3, 22, 11);
    c.Fill(4, 6, 6, 5, kNavy);
    c.HLine(5, 8, 4, kLight);
    c.Raised(c.Box(12, 5, 9, 7));
    c.Triangle({{13.5, 7}, {18.5, 7}, {16, 9.5}});
    c.Fill(c.Ring(c.Box(1, 14, 22, 8), kInk, kInk), kLight);  // the open list
    c.HLine(4, 16, 8, kInk);
    c.Fill(2, 18, 20, 3, kNavy);
    c.HLine(4, 19, 10, kLight);
}

void GlyphScrollBar(TGlyphCanvas& c)
{
    // The track first, then the two end buttons (x 0 to 8 and 16 to 24) and the thumb from x 9 to
    // 14, all raised.
    c.Fill(0, 8, 24, 8, kTrack);
    c.Raised(c.Box(0, 8, 8, 8));
    c.Raised(c.Box(9, 8, 5, 8));  // the thumb
    c.Raised(c.Box(16, 8, 8, 8));
    // The triangles point left and right from the buttons' centres.
    c.Triangle({{2, 11.5}, {5, 8.5}, {5, 14.5}});
    c.Triangle({{22, 11.5}, {19, 8.5}, {19, 14.5}});
}

void GlyphGroupBox(TGlyphCanvas& c)
{
    // The etched frame's top lies at y 5; Clear cuts a gap 2 units high through both its lines,
    // and the caption drawn from y 3 to 8 sits across that gap.
    c.Etched(c.Box(1, 5, 21, 17));
    c.Clear(4, 5, 13, 2);
    Caption(c, 3);
}

void GlyphRadioGroup(TGlyphCanvas& c)
{
    // Here the frame's top is at y 2, and the caption from 0 to 5 crosses it.
    c.Etched(c.Box(1, 2, 21, 22));
    c.Clear(4, 2, 13, 2);
    Caption(c, 0);
    RadioCircle(c, QPointF(8, 10), 4, true);
    c.HLine(14, 9, 5, kInk);
    RadioCircle(c, QPointF(8, 19), 4, false);
    c.HLine(14, 18, 4, kInk);
}

void GlyphPanel(TGlyphCanvas& c)
{
    // A raised grey face with a sunken inner ring (shadow over light), drawn as lines only.
    c.Raised(c.Box(1, 3, 22, 18));
    c.Ring(c.Box(4, 6, 16, 12), kShadow, kLight);
}

// Drawn on the 18 grid: tip at (4, 0), 16 units high.
void GlyphArrow(TGlyphCanvas& c) { Pointer(c, QPointF(4, 0), 16); }

// Writes a glyph at 1, 1.5 and 2 times its grid: <dir>/<name>-<pixels>.png.
bool WriteGlyph(const QString& dir, const char* name, int grid, GlyphDraw draw)
{
    // The halves 2, 3 and 4 give 1, 1.5 and 2 times: 24, 36 and 48 pixels on the 24 grid, 18, 27
    // and 36 on the 18 grid. The first failed write stops the loop.
    for (int half : {2, 3, 4}) {
        const int size = grid * half / 2;
        const bool written = WritePng(dir, QLatin1String(name), size, [&](QPainter& p) {
            TGlyphCanvas canvas(p, size / double(grid));
            draw(canvas);
        });
        if (!written)
            return false;
    }
    return true;
}

// An icon drawn on the 32 grid at size pixels.
bool WriteIcon(const QString& dir, const QString& name, int size, const Draw& draw)
{
    // The 32 grid is scaled to the size asked for, 0.5 at 16 pixels, and drawn smooth.
    return WritePng(dir, name, size, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        draw(p);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set before QGuiApplication starts, so painting needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const QString dir = QDir(root).filePath(QStringLiteral("icons"));
    const QString glyphDir = QDir(root).filePath(QStringLiteral("glyphs"));
    // mkpath also creates the root folder if it does not exist.
    QDir().mkpath(dir);
    QDir().mkpath(glyphDir);
    // Sixteen icons, each written at 16, 24 and 32 pixels: 48 files named by their icon-theme
    // names.
    const std::pair<const char*, Draw> icons[] = {
        {"document-open", DocumentOpen}, {"document-save", DocumentSave},       {"document-print", DocumentPrint},
        {"document-page-setup", DocumentPageSetup}, {"edit-copy", EditCopy}, {"edit-cut", EditCut},
        {"edit-paste", EditPaste},         {"edit-clear", EditClear},         {"dialog-ok", DialogOk},
        {"dialog-cancel", DialogCancel},   {"zoom-fit-best", ZoomFitBest},    {"list-add", ListAdd},
        {"format-indent-more", FormatIndentMore}, {"edit-delete", EditDelete}, {"go-up", GoUp},
        {"go-down", GoDown}};
    // The first failure ends the program with 1; files already written stay.
    for (const auto& [name, draw] : icons)
        for (int size : {16, 24, 32})
            if (!WriteIcon(dir, QLatin1String(name), size, draw))
                return 1;
    // The program icon goes through the same 32-grid path in five sizes, ProgramIcon first scaling
    // its 256 grid down to 32.
    for (int size : {16, 24, 32, 48, 256})
        if (!WriteIcon(dir, QStringLiteral("formdesigner"), size, ProgramIcon))
            return 1;
    QFile svg(QDir(dir).filePath(QStringLiteral("formdesigner.svg")));
    // A failed open and a failed write both end the program with 1.
    if (!svg.open(QIODevice::WriteOnly) || svg.write(ProgramIconSvg()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    // Fourteen glyphs on the 24 grid, named by their resource names.
    const std::pair<const char*, GlyphDraw> glyphs[] = {
        {"MAINMENU", GlyphMainMenu}, {"POPUPMENU", GlyphPopupMenu}, {"LABEL", GlyphLabel},
        {"EDIT", GlyphEdit},         {"MEMO", GlyphMemo},           {"BUTTON", GlyphButton},
        {"CHECKBOX", GlyphCheckBox}, {"RADIOBUTTON", GlyphRadioButton}, {"LISTBOX", GlyphListBox},
        {"COMBOBOX", GlyphComboBox}, {"SCROLLBAR", GlyphScrollBar}, {"GROUPBOX", GlyphGroupBox},
        {"RADIOGROUP", GlyphRadioGroup}, {"PANEL", GlyphPanel}};
    for (const auto& [name, draw] : glyphs)
        if (!WriteGlyph(glyphDir, name, 24, draw))
            return 1;
    // The cursor arrow goes on its own 18 grid; the exit code is 0 only if every file was written.
    return WriteGlyph(glyphDir, "ARROW", 18, GlyphArrow) ? 0 : 1;
}
