#pragma once
// What the pictures of the program at work share: a window drawn as the
// desktop shows it (a caption bar with its title over it), typing into a
// design-condition field key by key, and letting the live run's pause pass.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "gui/control_binder.h"
#include "gui/design_conditions_window.h"
#include "gui/live_calculation.h"
#include "gui/main_window.h"

namespace kovrel::gui::screenshots {

inline constexpr int kCaption = 24;

// Events run for `ms` milliseconds.
inline void waitAWhile(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Typing, key by key, as the field sends each text to the session; then the
// pause after the last keystroke passes, and the live run with it.
inline void typeInto(MainWindow& main, const char* name, const QString& text) {
  auto* edit = static_cast<QLineEdit*>(main.designConditionsWindow()->binder().widget(name));
  edit->setFocus();
  for (int i = 1; i <= text.size(); ++i) {
    edit->setText(text.left(i));
    emit edit->textEdited(edit->text());
  }
  waitAWhile(3 * LiveCalculation::kTypingPause);
}

// A window as the desktop shows it: a caption bar with its title over it.
inline void drawWindow(QPainter& painter, QWidget* w, QPoint at) {
  const QRect bar(at, QSize(w->width(), kCaption));
  painter.fillRect(bar, QColor(52, 76, 120));
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(bar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
  painter.drawPixmap(at + QPoint(0, kCaption), w->grab());
  painter.setPen(QColor(40, 40, 40));
  painter.drawRect(QRect(at, QSize(w->width(), w->height() + kCaption)).adjusted(0, 0, -1, -1));
}

}  // namespace kovrel::gui::screenshots
