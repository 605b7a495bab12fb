// frmAbout: the modeless box with the program's icon, title, version and the rules of the game.
#include "about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "layout_units.h"
#include "program_info.h"

namespace tarvell::ui {
namespace {

constexpr double kTitlePoints = 13.5;

QString TitleWithVersion() {
  return QStringLiteral("%1 %2.%3.%4")
      .arg(QString::fromUtf8(kProgramTitle))
      .arg(kVersionMajor)
      .arg(kVersionMinor)
      .arg(kVersionRevision);
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A one-pixel horizontal line in the given colour role of the box's palette.
QFrame* HorizontalLine(const QString& name, QWidget* parent, QPoint from, int length,
                       QPalette::ColorRole colour) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setGeometry(from.x(), from.y(), length, 1);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, palette.color(colour));
  line->setPalette(palette);
  return line;
}

}  // namespace

AboutBox::AboutBox(QWidget* mainWindow)
    : ModelessDialog(mainWindow, QStringLiteral("О ") + QString::fromUtf8(kProgramTitle)) {
  QLabel* picIcon = Label(QStringLiteral("picIcon"), QString(), this);
  const QRect iconPlace = TwipsRect(180, 120, 495, 435);
  picIcon->setGeometry(iconPlace);
  const int iconSide = qMin(iconPlace.width(), iconPlace.height());
  picIcon->setPixmap(mainWindow->windowIcon().pixmap(iconSide, iconSide));
  picIcon->setAlignment(Qt::AlignCenter);

  QLabel* lblTitle = Label(QStringLiteral("lblTitle"), TitleWithVersion(), this);
  lblTitle->setFont(SansSerifFont(kTitlePoints, QFont::Bold));
  QPalette titlePalette = lblTitle->palette();
  titlePalette.setColor(QPalette::WindowText, Qt::black);
  lblTitle->setPalette(titlePalette);
  lblTitle->move(Twips(780), Twips(120));
  lblTitle->adjustSize();

  QLabel* label2 = Label(QStringLiteral("Label2"), QStringLiteral("Игра «Точки и квадраты»"), this);
  label2->move(Twips(960), Twips(480));
  label2->adjustSize();

  QLabel* label1 = Label(
      QStringLiteral("Label1"),
      QStringLiteral("За один ход можно обвести одну сторону любой клетки. Если в результате его "
                     "вся клетка обведена, то игрок берет ее себе и может сделать еще один ход. "
                     "Побеждает тот, у кого по окончании игры (когда все клетки заняты) будет "
                     "больше клеток."),
      this);
  label1->setWordWrap(true);
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QRect rulesPlace = TwipsRect(120, 840, 3315, 1155);
  // A face wider than the one the box was drawn for needs more lines; the rest moves down
  // rather than the rules being cut off.
  const int extraHeight = qMax(0, label1->heightForWidth(rulesPlace.width()) - rulesPlace.height());
  label1->setGeometry(rulesPlace.adjusted(0, 0, 0, extraHeight));

  const int lineLength = Twips(3375) - Twips(60);
  HorizontalLine(QStringLiteral("Line1"), this, QPoint(Twips(60), Twips(2160) + extraHeight),
                 lineLength, QPalette::WindowText);
  HorizontalLine(QStringLiteral("Line2"), this, QPoint(Twips(60), Twips(2175) + extraHeight),
                 lineLength, QPalette::Base);

  auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(TwipsRect(2040, 2280, 1275, 375).translated(0, extraHeight));
  // Enter presses the default button and Esc rejects: both close the box.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  cmdOK->setFocus();

  setFixedSize(Twips(3525), Twips(2805) + extraHeight);
}

}  // namespace tarvell::ui
