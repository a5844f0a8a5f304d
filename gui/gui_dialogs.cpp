#include "gui/gui_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kovrel::gui {
namespace {

// The dialogs' filter: files of the extension "dat".
const char* const kFilter = "dat (*.dat)";

QWidget* owner() {
  return QApplication::activeWindow();
}

}  // namespace

QString messageText(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) {
    // A line of the core may itself hold CR breaks (the load-combination
    // summary, the δ explanation); the box breaks at each.
    out << QString::fromStdString(line).replace('\r', '\n');
  }
  return out.join('\n');
}

QString messageText(const Message& message) {
  return messageText(message.lines);
}

void QtDialogs::showMessage(const Message& message) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (message.kind) {
    case MessageKind::Warn:
    case MessageKind::Block:
      icon = QMessageBox::Warning;
      break;
    case MessageKind::Error:
      icon = QMessageBox::Critical;
      break;
    case MessageKind::Info:
      icon = QMessageBox::Information;
      break;
  }
  QMessageBox box(icon, QApplication::applicationName(), messageText(message), QMessageBox::Ok,
                  owner());
  box.exec();
}

bool QtDialogs::askYesNo(const QString& text, std::optional<QPoint> at) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                  QMessageBox::Yes | QMessageBox::No, owner());
  box.setDefaultButton(QMessageBox::Yes);
  if (at) {
    // A moved widget keeps its place when shown instead of being centred.
    box.move(*at);
  }
  return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::openConditionsFile() {
  return QFileDialog::getOpenFileName(owner(), QString(), QDir::currentPath(), kFilter);
}

QString QtDialogs::saveConditionsFile() {
  QFileDialog dialog(owner(), QString(), QDir::currentPath(), kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("dat");
  // Asks before replacing an existing file (the dialog's default, kept on purpose).
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().front();
}

SaveAnswer QtDialogs::askSaveChanges(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner());
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return SaveAnswer::Save;
    case QMessageBox::No:
      return SaveAnswer::Discard;
    default:
      return SaveAnswer::Cancel;
  }
}

void QtDialogs::openWithViewer(const QString& path, std::function<void()> failed) {
  const QString file = QDir(path).absolutePath();
  // xdg-open says by its exit status whether the desktop has a viewer for
  // the file; the shell service of the toolkit would only say that it
  // started. Without xdg-open, that service is all there is.
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)) && failed) failed();
    return;
  }
  auto* process = new QProcess(QApplication::instance());
  // xdg-open waits for the viewer on some desktops: its exit status then is
  // the viewer's, and at the program's end it is killed. Only "no tool for
  // the file" (3) and "the action failed" (4) mean there is no viewer; a
  // killed one says nothing, as the program that asked may be gone.
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     if (status == QProcess::NormalExit && (code == 3 || code == 4) && failed) {
                       failed();
                     }
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     if (failed) failed();
                     process->deleteLater();
                   });
  process->start(opener, {file});
}

}  // namespace kovrel::gui
