#include "players/settings_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/players/ini_text.h"

namespace {

bool readIni(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray data = device.readAll();
    for (const auto& [path, value] : marblix::parseIni({data.constData(), size_t(data.size())}))
        map.insert(QString::fromStdString(path), QString::fromStdString(value));
    return true; // what does not read is skipped, never the whole file
}

bool writeIni(QIODevice& device, const QSettings::SettingsMap& map) {
    std::vector<marblix::IniEntry> entries;
    entries.reserve(size_t(map.size()));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& v = it.value();
        const bool integer = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                             v.typeId() == QMetaType::UInt;
        const QString text = integer ? QString::number(v.toLongLong()) : v.toString();
        entries.push_back({it.key().toStdString(), {text.toStdString(), integer}});
    }
    const std::string text = marblix::writeIni(entries);
    return device.write(text.data(), qint64(text.size())) == qint64(text.size());
}

QSettings::Format iniFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readIni, writeIni, Qt::CaseSensitive);
    return format;
}

QString settingsKey(std::string_view key, std::string_view name) {
    const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (key.empty()) return n;
    return QString::fromUtf8(key.data(), qsizetype(key.size())) + u'/' + n;
}

} // namespace

SettingsRegistry::SettingsRegistry(const QString& path) : path_(path) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
}

SettingsRegistry::~SettingsRegistry() = default;

QString SettingsRegistry::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Marblix/Marblix.conf");
}

// One QSettings per operation, so the status of one close is not that of an earlier one.
// QSettings shares the file's contents between its objects, so nothing is read twice.
QSettings& SettingsRegistry::settings() const {
    if (!settings_) settings_ = std::make_unique<QSettings>(path_, iniFormat());
    return *settings_;
}

bool SettingsRegistry::keyExists(std::string_view key) const {
    QSettings& s = settings();
    if (key.empty()) return !s.childKeys().isEmpty();
    return s.childGroups().contains(QString::fromUtf8(key.data(), qsizetype(key.size())));
}

std::optional<std::string> SettingsRegistry::value(std::string_view key,
                                                   std::string_view name) const {
    const QVariant v = settings().value(settingsKey(key, name));
    if (!v.isValid()) return std::nullopt;
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',').toStdString();
    return v.toString().toStdString();
}

// A value written again as it stands changes nothing, so the file is not rewritten for it:
// the game writes the player names at every player change, start-up included.
void SettingsRegistry::store(const QString& key, const QVariant& value) {
    QSettings& s = settings();
    if (const QVariant old = s.value(key); old.isValid() && old.toString() == value.toString())
        return;
    s.setValue(key, value);
}

void SettingsRegistry::setText(std::string_view key, std::string_view name, std::string_view text) {
    store(settingsKey(key, name), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void SettingsRegistry::setInteger(std::string_view key, std::string_view name, int32_t number) {
    store(settingsKey(key, name), int(number));
}

void SettingsRegistry::removeValue(std::string_view key, std::string_view name) {
    QSettings& s = settings();
    const QString k = settingsKey(key, name);
    if (s.contains(k)) s.remove(k);
}

bool SettingsRegistry::close() {
    if (!settings_) return true;
    settings_->sync();
    if (settings_->status() != QSettings::NoError) return false; // kept in memory for this run
    settings_.reset();
    return true;
}
