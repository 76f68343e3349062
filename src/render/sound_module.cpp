// The sound module: a small pool of Qt sound effects per clip, made on the clip's first use,
// so a clip can overlap itself. With no audio device the clips are silent; nothing waits and
// nothing is reported.
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <vector>

#include "components/game_module.h"
#include "render/sound_backend.h"

namespace {

class ClipPools final : public SoundBackend {
  public:
    void play(const QString& clip) override {
        Pool& pool = this->pool(clip);
        // The first idle player, or the next one in turn when all are busy.
        for (QSoundEffect* effect : pool.players) {
            if (!effect->isPlaying() && effect->status() == QSoundEffect::Ready) {
                effect->play();
                return;
            }
        }
        QSoundEffect* effect = pool.players[pool.next];
        pool.next = (pool.next + 1) % PoolSize;
        if (effect->status() == QSoundEffect::Error) return;
        effect->play();
    }

  private:
    static constexpr int PoolSize = 4;
    struct Pool {
        std::vector<QSoundEffect*> players;
        int next = 0;
    };

    Pool& pool(const QString& clip) {
        Pool& p = pools_[clip];
        if (p.players.empty()) {
            for (int i = 0; i < PoolSize; ++i) {
                auto* effect = new QSoundEffect(&owner_);
                effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(clip)));
                p.players.push_back(effect);
            }
        }
        return p;
    }

    QObject owner_; // of every player
    std::map<QString, Pool> pools_;
};

} // namespace

MARBLIX_GAME_MODULE

extern "C" Q_DECL_EXPORT SoundBackend* marblix_make_sound_backend() {
    return new ClipPools;
}
