#pragma once
#include <QSettings>
#include <QString>
#include <memory>

#include "core/players/registry.h"

// The registry of the game kept in one INI file that people and tools can read and edit:
// $XDG_CONFIG_HOME/Marblix/Marblix.conf. The root key's values sit in [General], each player
// key in the section named by its number. QSettings does the file work: a close after a change
// writes the file atomically (a new file is renamed over the old one), so a crash during a write
// leaves the previous file intact. The text itself is read line by line, so a damaged line costs
// only its own value. When the file cannot be written, what was written stays in memory for
// the rest of the run.
class SettingsRegistry : public marblix::Registry {
  public:
    explicit SettingsRegistry(const QString& path = defaultPath());
    ~SettingsRegistry() override;

    static QString defaultPath();
    QString path() const { return path_; }

    bool keyExists(std::string_view key) const override;
    std::optional<std::string> value(std::string_view key, std::string_view name) const override;
    void setText(std::string_view key, std::string_view name, std::string_view text) override;
    void setInteger(std::string_view key, std::string_view name, int32_t number) override;
    void removeValue(std::string_view key, std::string_view name) override;
    bool close() override;

  private:
    QSettings& settings() const;
    void store(const QString& key, const QVariant& value);

    QString path_;
    mutable std::unique_ptr<QSettings> settings_;
};
