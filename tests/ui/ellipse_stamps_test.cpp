// The copied circles against the painter's own: the same pixels at every place, size and pen.
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include "ui/ellipse_stamps.h"

// Draws the same random ellipses twice, with QPainter::drawEllipse into one image and with
// EllipseStamps::Draw into its twin, then compares the images whole. Each data row gives a pixel
// ratio, a pen width and two radii. One stamps object serves all 400 ellipses of a row, so a stamp
// kept from one place is tried at later ones.
class EllipseStampsTest : public QObject {
  Q_OBJECT

 private slots:
  void coverTheSamePixelsAsThePainter_data();
  void coverTheSamePixelsAsThePainter();
};

void EllipseStampsTest::coverTheSamePixelsAsThePainter_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<int>("pen");
  QTest::addColumn<double>("rx");
  QTest::addColumn<double>("ry");
  QTest::newRow("30 by 30 at 1x") << 1.0 << 2 << 1.685 << 1.685;
  QTest::newRow("5 by 5 at 1x") << 1.0 << 2 << 9.345 << 9.345;
  QTest::newRow("30 by 30 at 3x") << 1.0 << 2 << 5.056 << 5.056;
  QTest::newRow("a scaled screen") << 2.0 << 2 << 1.685 << 1.685;
  QTest::newRow("a screen at 1.5") << 1.5 << 1 << 3.37 << 3.37;
  QTest::newRow("not round") << 1.0 << 3 << 6.5 << 4.25;
  // With a radius of 40 in a picture 90 high, only centres with y from about 40 to 50 avoid the
  // top and bottom edges.
  QTest::newRow("cut by the picture's edge") << 1.0 << 2 << 40.0 << 40.0;
}

void EllipseStampsTest::coverTheSamePixelsAsThePainter() {
  QFETCH(qreal, ratio);
  QFETCH(int, pen);
  QFETCH(double, rx);
  QFETCH(double, ry);
  QImage painted(120, 90, QImage::Format_RGB32);
  painted.setDevicePixelRatio(ratio);
  painted.fill(0xE0E0E0);
  QImage stamped = painted.copy();
  // The pen column is in device pixels: 2 at ratio 2.0 becomes 1 logical unit, drawn 2 pixels
  // wide.
  QPen solid(Qt::black, pen / ratio);
  tarvell::ui::EllipseStamps stamps;
  // A fixed seed gives the same places on every run, so a failure can be repeated.
  QRandomGenerator random(15);
  QPainter painter(&painted);
  painter.setPen(solid);
  QPainter stamper(&stamped);
  stamper.setPen(solid);
  // Many places within a pixel, and places that repeat, so that stamps are made and reused.
  for (int k = 0; k < 200; ++k) {
    const QPointF centre(random.bounded(120.0) / ratio, random.bounded(90.0) / ratio);
    // A shift of -3 to 3 whole device pixels keeps the centre's place within its pixel, apart from
    // rounding.
    const QPointF again = centre + QPointF(random.bounded(-3, 4), random.bounded(-3, 4)) / ratio;
    for (const QPointF at : {centre, again}) {
      painter.drawEllipse(at, rx, ry);
      stamps.Draw(stamper, stamped, at, rx, ry);
    }
  }
  painter.end();
  stamper.end();
  QCOMPARE(stamped, painted);
}

QTEST_GUILESS_MAIN(EllipseStampsTest)
#include "ellipse_stamps_test.moc"
