#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QSoundEffect;

// Plays the game's clips from the program's resources. Each clip gets a small pool of
// players, made on its first use, so a clip can overlap itself. With no audio device the
// clips are silent; nothing waits and nothing is reported.
class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;
    void play(const QString& clip);
    // Loads every clip now, so the first sound of each is not late.
    void preload(const QStringList& clips);

  private:
    static constexpr int PoolSize = 4;
    struct Pool {
        std::vector<QSoundEffect*> players;
        int next = 0;
    };
    Pool& pool(const QString& clip);
    std::map<QString, Pool> pools_;
};
