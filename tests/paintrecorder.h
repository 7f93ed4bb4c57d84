// A paint device that draws nothing and records what it was asked to draw:
// for tests of how much a paint costs, without timing it.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>

// Keeps the largest picture handed to it and the number of points.
class TRecordingEngine : public QPaintEngine {
public:
    // Claiming every feature stops QPainter from emulating operations through other calls, so each
    // draw arrives here as the call the painter made.
    TRecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Pixmaps, images and tiled pixmaps all count toward LargestPicture by their source size, not
    // the target rectangle.
    void drawPixmap(const QRectF&, const QPixmap& pm, const QRectF&) override { Picture(pm.size()); }
    void drawImage(const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override { Picture(image.size()); }
    void drawTiledPixmap(const QRectF&, const QPixmap& pm, const QPointF&) override { Picture(pm.size()); }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    // Points are summed over every call, so a test can compare how many points one paint produced.
    void drawPoints(const QPointF*, int count) override { Points += count; }
    void drawPoints(const QPoint*, int count) override { Points += count; }
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawEllipse(const QRectF&) override {}
    Type type() const override { return User; }

    // The area is computed in 64 bits: a 100000 × 100000 picture gives 10000000000, which does not
    // fit in an int.
    void Picture(const QSize& size) { LargestPicture = qMax(LargestPicture, qint64(size.width()) * size.height()); }
    qint64 LargestPicture = 0;
    qint64 Points = 0;
};

class TRecordingDevice : public QPaintDevice {
public:
    explicit TRecordingDevice(QSize size) : FSize(size) {}
    // The device keeps one mutable engine, so counts add up across every painter opened on the
    // same device.
    QPaintEngine* paintEngine() const override { return &Engine; }
    mutable TRecordingEngine Engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return FSize.width();
        case PdmHeight: return FSize.height();
        // Physical sizes are the pixel sizes divided by 4; for example, 200 pixels gives 50 mm.
        case PdmWidthMM: return FSize.width() / 4;
        case PdmHeightMM: return FSize.height() / 4;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // This metric returns the scale itself rather than a ratio, so it follows QPaintDevice's
        // own scale value.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        // Any other metric is reported as 0.
        default: return 0;
        }
    }

private:
    QSize FSize;
};
