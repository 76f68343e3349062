#include "players/settings_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

#include "components/safe_file.h"
#include "core/players/ini_text.h"

namespace {

QMap<QString, QVariant> parseText(const QByteArray& data) {
    QMap<QString, QVariant> map;
    for (const auto& [path, value] : marblix::parseIni({data.constData(), size_t(data.size())}))
        map.insert(QString::fromStdString(path), QString::fromStdString(value));
    return map; // what does not read is skipped, never the whole file
}

QByteArray fileText(const QMap<QString, QVariant>& map) {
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
    return QByteArray(text.data(), qsizetype(text.size()));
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

SettingsRegistry::Stamp SettingsRegistry::stampOf(const QString& path) {
    struct stat st {};
    Stamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

void SettingsRegistry::load() const {
    loaded_ = true;
    stamp_ = stampOf(path_);
    readProblem_.clear();
    unreadable_ = false;
    if (!pathTaken(path_)) {
        file_.clear(); // no file yet: the first write makes it
        return;
    }
    QString why;
    if (const std::optional<QByteArray> data = readRegularFile(path_, MaxFileBytes, &why)) {
        file_ = parseText(*data);
        return;
    }
    // A pipe, a folder, a device, a file this user may not read: its values are not known,
    // so it is not written over either.
    unreadable_ = true;
    readProblem_ = why;
}

void SettingsRegistry::reloadIfChanged() const {
    if (!loaded_ || stampOf(path_) != stamp_) load();
}

QVariant SettingsRegistry::current(const QString& key) const {
    if (!loaded_) load();
    if (const auto change = changes_.constFind(key); change != changes_.cend())
        return change->value_or(QVariant());
    return file_.value(key);
}

bool SettingsRegistry::keyExists(std::string_view key) const {
    if (!loaded_) load();
    const QString group = QString::fromUtf8(key.data(), qsizetype(key.size()));
    auto inKey = [&](const QString& path) {
        return key.empty() ? !path.contains(u'/')
                           : path.size() > group.size() && path.startsWith(group) &&
                                 path[group.size()] == u'/';
    };
    for (auto it = changes_.cbegin(); it != changes_.cend(); ++it)
        if (it.value() && inKey(it.key())) return true;
    for (auto it = file_.cbegin(); it != file_.cend(); ++it)
        if (inKey(it.key()) && !changes_.contains(it.key())) return true;
    return false;
}

std::optional<std::string> SettingsRegistry::value(std::string_view key,
                                                   std::string_view name) const {
    const QVariant v = current(settingsKey(key, name));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

// A value written again as it stands changes nothing, so the file is not rewritten for it:
// the game writes the player names at every player change, start-up included.
void SettingsRegistry::store(const QString& key, const QVariant& value) {
    if (const QVariant old = current(key); old.isValid() && old.toString() == value.toString())
        return;
    changes_.insert(key, value);
}

void SettingsRegistry::setText(std::string_view key, std::string_view name, std::string_view text) {
    store(settingsKey(key, name), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void SettingsRegistry::setInteger(std::string_view key, std::string_view name, int32_t number) {
    store(settingsKey(key, name), int(number));
}

void SettingsRegistry::removeValue(std::string_view key, std::string_view name) {
    const QString k = settingsKey(key, name);
    if (current(k).isValid()) changes_.insert(k, std::nullopt);
}

bool SettingsRegistry::close() {
    if (!loaded_) return true; // nothing was read or written
    // Another program may have changed the file since it was read: its values are kept where
    // this run changed nothing.
    reloadIfChanged();
    if (changes_.isEmpty()) return true;
    if (unreadable_) return false; // kept in memory for this run
    QMap<QString, QVariant> merged = file_;
    for (auto it = changes_.cbegin(); it != changes_.cend(); ++it) {
        if (*it)
            merged.insert(it.key(), **it);
        else
            merged.remove(it.key());
    }
    const QByteArray text = fileText(merged);
    if (stamp_.exists && text == fileText(file_)) {
        changes_.clear();
        return true;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // Through a symbolic link the link's target is written, as an editor would.
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return false; // kept in memory for this run
    file_ = std::move(merged);
    stamp_ = stampOf(path_);
    changes_.clear();
    return true;
}
