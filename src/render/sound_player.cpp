#include "render/sound_player.h"

#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}
SoundPlayer::~SoundPlayer() = default;

SoundPlayer::Pool& SoundPlayer::pool(const QString& clip) {
    Pool& p = pools_[clip];
    if (p.players.empty()) {
        for (int i = 0; i < PoolSize; ++i) {
            auto* effect = new QSoundEffect(this);
            effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(clip)));
            p.players.push_back(effect);
        }
    }
    return p;
}

void SoundPlayer::preload(const QStringList& clips) {
    for (const QString& clip : clips)
        pool(clip);
}

void SoundPlayer::play(const QString& clip) {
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
