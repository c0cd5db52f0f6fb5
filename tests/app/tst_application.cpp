// The application as the game sets it up: its window icon is the icon drawing's own
// sixteen-colour images, at both of their sizes.
#include "doubles/doubles.h"

#include <QIcon>
#include <QImageReader>
#include <QTest>

#include <algorithm>

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void windowIconIsTheDrawingsSixteenColourImages();
};

void TestApplication::windowIconIsTheDrawingsSixteenColourImages()
{
    // The drawing holds a 32x32 two-colour image, then the 32x32 and 16x16 sixteen-colour ones.
    QImageReader drawing(QStringLiteral(VADRIK_ICON_DRAWING));
    QCOMPARE(drawing.imageCount(), 3);
    QList<QImage> images;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(drawing.jumpToImage(i));
        images << drawing.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    const QIcon icon = QApplication::windowIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}}));
    for (const QImage& drawn : {images[2], images[1]}) {
        const QImage shown = icon.pixmap(drawn.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, drawn);
    }
}

VADRIK_TEST_MAIN(TestApplication)
#include "tst_application.moc"
