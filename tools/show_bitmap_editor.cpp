// Opens the bitmap dialog on a sample picture, to see it as a person sees
// it. "--stretch" presses the stretch toggle; "--load" goes on to the
// open-picture dialog with the sample picture selected in it; "--seconds N"
// closes everything after N seconds. The sample is written to the folder
// given by "--dir" (default: the system's temporary folder).
#include "editors/UnBitmapEditor.h"
#include "editors/TunBitmapEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"
#include "platform/imageview.h"
#include "platform/menus.h"
#include "platform/picturedialog.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// A small landscape: sky, sun, hills and a house.
QImage SamplePicture()
{
    QImage image(200, 150, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(70, 130, 220));
    sky.setColorAt(1, QColor(200, 230, 255));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPoint(160, 35), 18, 18);
    p.setBrush(QColor(80, 160, 70));
    p.drawEllipse(QRect(-60, 95, 220, 120));
    p.setBrush(QColor(50, 130, 60));
    p.drawEllipse(QRect(90, 105, 200, 110));
    p.setBrush(QColor(200, 80, 60));
    p.drawPolygon(QPolygon({QPoint(40, 95), QPoint(70, 70), QPoint(100, 95)}));
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(46, 95, 48, 32);
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(64, 108, 12, 19);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QStringList args = QCoreApplication::arguments();
    const auto option = [&](const QString& name, const QString& fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };
    const QString dir = option(QStringLiteral("--dir"), QDir::tempPath());
    const QString sample = QDir(dir).filePath(QStringLiteral("landscape.bmp"));

    TMenuItem item(nullptr);
    item.Bitmap()->SetImage(SamplePicture());
    item.Bitmap()->SaveToFile(sample);
    TUnPropertyDesc row;
    row.TypeName = QStringLiteral("TBitmap");
    row.PropName = QStringLiteral("Bitmap");
    row.Kind = tkClass;
    row.Value = ObjectToText(item.Bitmap());

    // Drives the bitmap dialog once it is shown; every dialog runs for real.
    app.ModalRunner = [&](QWidget* dialog) {
        if (auto* form = qobject_cast<TfUnBitmapEditor*>(dialog)) {
            if (args.contains(QStringLiteral("--stretch")))
                QTimer::singleShot(200, form, [form] { form->SpeedButton1->click(); });
            if (args.contains(QStringLiteral("--load"))) {
                form->OpenPictureDialog1->FileName = sample;
                QTimer::singleShot(400, form, [form] { form->BitBtn3->click(); });
            }
        }
        auto* modal = qobject_cast<QDialog*>(dialog);
        return modal ? modal->exec() : 0;
    };
    const int seconds = option(QStringLiteral("--seconds"), QStringLiteral("0")).toInt();
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(0); });
    TunBitmapEditor editor;
    Guard([&] { editor.Edit(&row); });
    return 0;
}
