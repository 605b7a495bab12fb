// The real main window shows the board: pixels of what it paints, for the default and a size file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/board/board_drawing.h"
#include "support/fresh_field.h"
#include "ui/main_window.h"

using tarvell::ui::BoardView;
using tarvell::ui::MainWindow;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFFC0C0C0;
constexpr QRgb kBackground = 0xFFE0E0E0;

// Where a board unit falls on the 257-pixel view of a field with `cells` cells on that axis.
int PixelOf(double unit, int cells) {
  return static_cast<int>(std::floor((unit - 8) * BoardView::kSidePixels / (10.0 * cells + 5)));
}

// What the window system was last given to show of the board.
QImage Shown(MainWindow& window) {
  QCoreApplication::processEvents();
  const QPoint at = window.board().mapTo(&window, QPoint(0, 0));
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), BoardView::kSidePixels, BoardView::kSidePixels)
      .toImage();
}

// How many pixels of `colour` the row y holds between x0 and x1, both included.
int CountInRow(const QImage& image, int y, int x0, int x1, QRgb colour) {
  int count = 0;
  for (int x = x0; x <= x1; ++x) count += image.pixel(x, y) == colour;
  return count;
}

int CountInColumn(const QImage& image, int x, int y0, int y1, QRgb colour) {
  int count = 0;
  for (int y = y0; y <= y1; ++y) count += image.pixel(x, y) == colour;
  return count;
}

// The cell (counted from 1) whose inside, between its grid lines, holds pixel p on an axis of
// `cells` cells; 0 for a pixel on a grid line or outside the field.
int CellInside(int p, int cells) {
  for (int c = 1; c <= cells; ++c) {
    if (p > PixelOf(10 * c, cells) && p < PixelOf(10 * c + 10, cells)) return c;
  }
  return 0;
}

// The pixels of the colour in a straight run from `from` by `step`, until the first of another.
int RunLength(const QImage& image, QPoint from, QPoint step, QRgb colour) {
  int length = 0;
  for (QPoint at = from; image.rect().contains(at) && image.pixel(at) == colour; at += step) {
    ++length;
  }
  return length;
}

}  // namespace

class BoardWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QFile::remove(SizeFilePath()); }

  void showsTheFreshBoard_data() {
    QTest::addColumn<QByteArray>("sizeFile");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("default") << QByteArray() << 5 << 5;
    QTest::newRow("size file 7 by 3") << QByteArray("7,3\n") << 7 << 3;
  }

  void showsTheFreshBoard() {
    QFETCH(QByteArray, sizeFile);
    QFETCH(int, width);
    QFETCH(int, height);
    if (!sizeFile.isEmpty()) WriteSizeFile(sizeFile);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.board().size(), QSize(BoardView::kSidePixels, BoardView::kSidePixels));
    QCOMPARE(window.game().playField().FieldWidth(), width);
    QCOMPARE(window.game().playField().FieldHeight(), height);

    const QImage image = Shown(window);
    const int midRow = PixelOf(15, height);     // through the middle of the top row of cells
    const int midColumn = PixelOf(15, width);   // through the middle of the left column
    // The left border: exactly one black pixel across, on screen from the first paint on.
    QCOMPARE(CountInRow(image, midRow, 0, PixelOf(13, width), kBlack), 1);
    QCOMPARE(CountInColumn(image, midColumn, 0, PixelOf(13, height), kBlack), 1);
    // The first inner sides: one grey pixel across.
    QCOMPARE(CountInRow(image, midRow, PixelOf(17, width), PixelOf(23, width), kGrey), 1);
    QCOMPARE(CountInColumn(image, midColumn, PixelOf(17, height), PixelOf(23, height), kGrey), 1);
    QCOMPARE(image.pixel(midColumn, midRow), kBackground);
    QCOMPARE(image.pixel(2, 2), kBackground);  // the margin
    QCOMPARE(image.pixel(BoardView::kSidePixels - 3, BoardView::kSidePixels - 3), kBackground);
  }

  void aSmallerFieldLeavesNothingOfTheLargerBoard() {
    MainWindow window;
    window.game().ChangeFieldSize(30, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.game().ChangeFieldSize(1, 1);
    const QImage image = Shown(window);
    const int inside = PixelOf(12, 1);
    const int last = PixelOf(18, 1);
    for (int y = inside; y <= last; ++y) {
      QCOMPARE(CountInRow(image, y, inside, last, kBackground), last - inside + 1);
    }
  }

  // A field 20 cells wide and 2 high stretches the units 8 times more down than across.
  void theCircleStaysRoundWhenTheUnitsAreStretched() {
    BoardView view;
    view.SetUserCoordinates(8, 8, 205, 25);
    view.ClearSurface();
    view.SetPenWidth(2);
    view.Circle(100, 20, 20, tarvell::kBlack, 1);
    QRect box;
    const QImage& image = view.picture();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == kBlack) box = box.united(QRect(x, y, 1, 1));
      }
    }
    const int diameter = qRound(40 * BoardView::kSidePixels / 205.0);
    QVERIFY2(std::abs(box.width() - diameter) <= 3, qPrintable(QString::number(box.width())));
    QVERIFY2(std::abs(box.height() - box.width()) <= 1,
             qPrintable(QString("%1 by %2").arg(box.width()).arg(box.height())));
  }

  // Every computer's circle on fields much taller or wider than square: round, inside its cell,
  // and as large as before wherever a unit across shows no more pixels than a unit down.
  void circlesStayInsideTheirCells_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const auto& [w, h] : {std::pair{1, 20}, std::pair{5, 20}, std::pair{20, 1},
                               std::pair{20, 5}, std::pair{5, 5}, std::pair{7, 3}}) {
      QTest::newRow(qPrintable(QString("%1x%2").arg(w).arg(h))) << w << h;
    }
  }

  void circlesStayInsideTheirCells() {
    QFETCH(int, width);
    QFETCH(int, height);
    tarvell::PlayField field = tarvell::testing::FreshField(width, height);
    // A circle needs no closed cell, and grey inner sides keep the grid lines apart from marks.
    for (int xc = 1; xc <= width; ++xc) {
      for (int yc = 1; yc <= height; ++yc) field.SetCellCode(xc, yc, tarvell::kComputerCell);
    }
    BoardView view;
    view.SetUserCoordinates(8, 8, static_cast<float>(10 * width + 5),
                            static_cast<float>(10 * height + 5));
    view.SetPenWidth(1);
    tarvell::DrawField(field, view);
    const QImage& image = view.picture();
    std::vector<QRect> circles(static_cast<std::size_t>(width * height));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != kBlack) continue;
        const int xc = CellInside(x, width);
        const int yc = CellInside(y, height);
        if (xc == 0 || yc == 0) {
          const bool onTheFrame = x <= PixelOf(10, width) || x >= PixelOf(10 * width + 10, width) ||
                                  y <= PixelOf(10, height) ||
                                  y >= PixelOf(10 * height + 10, height);
          QVERIFY2(onTheFrame, qPrintable(QString("a black pixel at %1,%2 on a grid line")
                                              .arg(x)
                                              .arg(y)));
          continue;
        }
        QRect& box = circles[static_cast<std::size_t>((xc - 1) * height + yc - 1)];
        box = box.united(QRect(x, y, 1, 1));
      }
    }
    const double across = BoardView::kSidePixels / (10.0 * width + 5);
    const double down = BoardView::kSidePixels / (10.0 * height + 5);
    const double diameter = 4 * std::min(across, down);
    for (const QRect& box : circles) {
      QVERIFY(!box.isEmpty());
      QVERIFY2(std::abs(box.width() - box.height()) <= 1,
               qPrintable(QString("%1 by %2").arg(box.width()).arg(box.height())));
      QVERIFY2(std::abs(box.width() - diameter) <= 3, qPrintable(QString::number(box.width())));
    }
  }

  // Where grey inner sides meet the black frame, the frame stays black all along.
  void theFrameOfAFreshBoardHasNoGreyPixel() {
    MainWindow window;
    window.game().ChangeFieldSize(12, 8);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = Shown(window);
    const int midRow = PixelOf(15, 8);
    const int midColumn = PixelOf(15, 12);
    const int left = RunLength(image, {0, midRow}, {1, 0}, kBackground);
    const int top = RunLength(image, {midColumn, 0}, {0, 1}, kBackground);
    const int right = BoardView::kSidePixels - 1 -
                      RunLength(image, {BoardView::kSidePixels - 1, midRow}, {-1, 0}, kBackground);
    const int bottom = BoardView::kSidePixels - 1 -
                       RunLength(image, {midColumn, BoardView::kSidePixels - 1}, {0, -1},
                                 kBackground);
    QCOMPARE(RunLength(image, {left, top}, {0, 1}, kBlack), bottom - top + 1);
    QCOMPARE(RunLength(image, {right, top}, {0, 1}, kBlack), bottom - top + 1);
    QCOMPARE(RunLength(image, {left, top}, {1, 0}, kBlack), right - left + 1);
    QCOMPARE(RunLength(image, {left, bottom}, {1, 0}, kBlack), right - left + 1);
  }

 private:
  static QString SizeFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("tarvell.ini");
  }
  static void WriteSizeFile(const QByteArray& content) {
    QFile file(SizeFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
};

QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
