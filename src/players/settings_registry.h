#pragma once
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

#include "core/players/registry.h"

// The registry of the game kept in one INI file that people and tools can read and edit:
// $XDG_CONFIG_HOME/Marblix/Marblix.conf. The root key's values sit in [General], each player
// key in the section named by its number; the text is what Qt's QSettings writes for the same
// values, so QSettings and any INI tool read it. The file is read as every file of the game
// is: only a regular file, never waited on (a named pipe or a device at its name is refused at
// once and left alone). A close after a change writes it atomically (a new file is renamed
// over the old one), so a crash during a write leaves the previous file intact; the values of
// the file as it stands on disk then, changed meanwhile by another program, are kept where
// this run did not change them. The text is read line by line, so a damaged line costs only
// its own value. When the file cannot be written, what was written stays in memory for the
// rest of the run, and each later close tries again.
class SettingsRegistry : public marblix::Registry {
  public:
    explicit SettingsRegistry(const QString& path = defaultPath());
    ~SettingsRegistry() override;

    static QString defaultPath();
    QString path() const { return path_; }
    // The largest settings file read; a larger one is refused as unreadable.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    bool keyExists(std::string_view key) const override;
    std::optional<std::string> value(std::string_view key, std::string_view name) const override;
    void setText(std::string_view key, std::string_view name, std::string_view text) override;
    void setInteger(std::string_view key, std::string_view name, int32_t number) override;
    void removeValue(std::string_view key, std::string_view name) override;
    bool close() override;

    // Why the file could not be read at its last reading (empty when it could, or was absent).
    QString readProblem() const { return readProblem_; }
    // Whether changes wait in memory for a write that has not succeeded yet.
    bool unwritten() const { return !changes_.isEmpty(); }

  private:
    struct Stamp {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);
    void load() const;
    void reloadIfChanged() const;
    QVariant current(const QString& key) const;
    void store(const QString& key, const QVariant& value);

    QString path_;
    mutable bool loaded_ = false;
    mutable QMap<QString, QVariant> file_; // the values as last read or written
    mutable Stamp stamp_;
    // The file could not be read: it is never written over, so nothing in it is lost.
    mutable bool unreadable_ = false;
    mutable QString readProblem_;
    QMap<QString, std::optional<QVariant>> changes_; // nullopt: removed
};
