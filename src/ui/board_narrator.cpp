// What the board tells a screen reader: the texts the game tells, and the board's own face.
#include "board_narrator.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

#include "board_accessible.h"
#include "board_view.h"
#include "game/board/board_geometry.h"
#include "game/game.h"
#include "game/speech/board_description.h"

namespace tarvell::ui {
namespace {

// How far the cursor's rectangle reaches beyond its side's line, across it, in board units.
constexpr double kCursorHalo = 2;

}  // namespace

BoardNarrator::BoardNarrator(BoardView& board, const Game& game)
    : QObject(&board), board_(board), game_(game) {
  QAccessible::installFactory(&BoardAccessible::Create);
  board.installEventFilter(this);
}

BoardNarrator* BoardNarrator::Of(QObject* board) {
  return board->findChild<BoardNarrator*>(QString(), Qt::FindDirectChildrenOnly);
}

void BoardNarrator::Tell(const QString& text) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  current_ = 1 - current_;
#endif
  told_.at(static_cast<std::size_t>(current_)) = text;
  if (!board_.hasFocus()) {
    waiting_ = true;
    return;
  }
  MoveReaderToCursor();
}

void BoardNarrator::MoveReaderToCursor() {
  waiting_ = false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt can announce a text as it is: the reader stays on the cursor, which only moves.
  QAccessibleAnnouncementEvent announcement(&board_, Told(current_));
  QAccessible::updateAccessibility(&announcement);
  QAccessibleEvent moved(&board_, QAccessible::LocationChanged);
#else
  QAccessibleEvent moved(&board_, QAccessible::Focus);
#endif
  moved.setChild(0);
  QAccessible::updateAccessibility(&moved);
}

bool BoardNarrator::eventFilter(QObject* watched, QEvent* event) {
  // Qt tells the reader of the board's own focus only after this event: the waiting text
  // follows that.
  if (watched == &board_ && event->type() == QEvent::FocusIn && waiting_) {
    QTimer::singleShot(0, this, [this] {
      if (waiting_ && board_.hasFocus()) MoveReaderToCursor();
    });
  }
  return false;
}

QString BoardNarrator::BoardName() const {
  const PlayField& field = game_.playField();
  return QString::fromStdString(tarvell::BoardName(field.FieldWidth(), field.FieldHeight()));
}

QString BoardNarrator::BoardDescription() const {
  return QString::fromStdString(CursorDescription(game_.playField(), game_.cursor()));
}

QString BoardNarrator::KeysHelp() {
  return QStringLiteral(
      "Стрелки ведут курсор по сторонам клеток, Home и End — в начало и конец строки, "
      "Page Up и Page Down — в начало и конец столбца. Enter или пробел проводит сторону. "
      "F5 — последний ход компьютера, F6 — счёт и сколько сторон осталось.");
}

QRect BoardNarrator::CursorRect() const {
  const Line side = SideLine(game_.cursor());
  const QRectF units = QRectF(QPointF(side.x1, side.y1), QPointF(side.x2, side.y2))
                           .normalized()
                           .adjusted(-kCursorHalo, -kCursorHalo, kCursorHalo, kCursorHalo);
  const QRect pixels = board_.UnitsToPixels().mapRect(units).toAlignedRect();
  return pixels.translated(board_.mapToGlobal(QPoint(0, 0)));
}

}  // namespace tarvell::ui
