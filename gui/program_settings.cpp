#include "gui/program_settings.h"

#include <QSettings>
#include <QVariant>

namespace kovrel::gui {
namespace {

const char* const kRecentKey = "recentFiles";
const char* const kKeypadKey = "keypad/enabled";
const char* const kLiveKey = "calculation/live";
const char* const kCaseSummaryKey = "windows/caseSummary";
// A window's saved geometry is a few dozen bytes; anything far larger is
// no geometry of ours.
const int kMaxGeometryBytes = 4096;

// Only a stored "true" turns a switch on; anything else leaves it off.
bool storedTrue(const QSettings& settings, const char* key) {
  const QString text = settings.value(key, false).toString().toLower();
  return text == "true" || text == "1";
}

QString geometryKey(const QString& window) {
  return "geometry/" + window;
}

}  // namespace

ProgramSettings::ProgramSettings(const QString& file)
    : settings_(file.isEmpty() ? std::make_unique<QSettings>(
                                     QSettings::IniFormat, QSettings::UserScope, "Kovrel", "kovrel")
                               : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

ProgramSettings::~ProgramSettings() = default;

QStringList ProgramSettings::recentFiles() const {
  const QVariant value = settings_->value(kRecentKey);
  QStringList files;
  // One file is stored as a plain string, several as a list.
  const QStringList stored =
      value.typeId() == QMetaType::QString ? QStringList{value.toString()} : value.toStringList();
  for (const QString& f : stored) {
    if (!f.isEmpty() && !files.contains(f)) files << f;
    if (files.size() == kRecentFiles) break;
  }
  return files;
}

void ProgramSettings::setRecentFiles(const QStringList& files) {
  settings_->setValue(kRecentKey, files.mid(0, kRecentFiles));
}

QByteArray ProgramSettings::geometry(const QString& window) const {
  const QVariant value = settings_->value(geometryKey(window));
  if (value.typeId() != QMetaType::QByteArray) return {};
  const QByteArray bytes = value.toByteArray();
  return bytes.size() <= kMaxGeometryBytes ? bytes : QByteArray();
}

void ProgramSettings::setGeometry(const QString& window, const QByteArray& geometry) {
  settings_->setValue(geometryKey(window), geometry);
}

bool ProgramSettings::keypadEnabled() const {
  const QVariant value = settings_->value(kKeypadKey, true);
  // "true"/"false" as the INI file holds them; anything else keeps it on.
  const QString text = value.toString().toLower();
  return text != "false" && text != "0";
}

void ProgramSettings::setKeypadEnabled(bool enabled) {
  settings_->setValue(kKeypadKey, enabled);
}

bool ProgramSettings::liveCalculation() const {
  return storedTrue(*settings_, kLiveKey);
}

void ProgramSettings::setLiveCalculation(bool on) {
  settings_->setValue(kLiveKey, on);
}

bool ProgramSettings::caseSummaryVisible() const {
  return storedTrue(*settings_, kCaseSummaryKey);
}

void ProgramSettings::setCaseSummaryVisible(bool visible) {
  settings_->setValue(kCaseSummaryKey, visible);
}

void ProgramSettings::sync() {
  settings_->sync();
}

QStringList withRecentFile(const QStringList& files, const QString& path) {
  QStringList out{path};
  for (const QString& f : files) {
    if (f != path && out.size() < kRecentFiles) out << f;
  }
  return out;
}

}  // namespace kovrel::gui
