#pragma once
// What the desktop program remembers from one start to the next: the last
// eight design-condition files, where its windows stood and how large they
// were, whether the numeric keypad opens, whether "自動計算" is on and whether
// the panel "常時／地震時" is open. An INI file (by default
// ~/.config/Kovrel/kovrel.ini; tests give their own). Every value is read
// defensively: a missing file, a file that is not INI, a value of the wrong
// type or size all read as "nothing remembered", and a file that cannot be
// written loses only what it would have remembered.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace kovrel::gui {

class ProgramSettings {
 public:
  // `file` empty: the user's own settings file.
  explicit ProgramSettings(const QString& file = QString());
  ~ProgramSettings();

  // Most recent first, at most kRecentFiles, no empty entries or duplicates.
  QStringList recentFiles() const;
  void setRecentFiles(const QStringList& files);

  // A window's saveGeometry(), by the window's object name; empty when none.
  QByteArray geometry(const QString& window) const;
  void setGeometry(const QString& window, const QByteArray& geometry);

  bool keypadEnabled() const;
  void setKeypadEnabled(bool enabled);

  // Off until the user turns it on.
  bool liveCalculation() const;
  void setLiveCalculation(bool on);

  // The panel "常時／地震時" is open; closed until the user opens it.
  bool caseSummaryVisible() const;
  void setCaseSummaryVisible(bool visible);

  // Writes what was set to the file now.
  void sync();

 private:
  std::unique_ptr<QSettings> settings_;
};

inline constexpr int kRecentFiles = 8;

// `files` with `path` in front, without its earlier place, cut to kRecentFiles.
QStringList withRecentFile(const QStringList& files, const QString& path);

}  // namespace kovrel::gui
