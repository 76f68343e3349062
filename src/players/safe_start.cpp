#include "players/safe_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "components/safe_file.h"

StartMarker::StartMarker(const QString& folder)
    : starting_(folder + QStringLiteral("/starting")),
      keepBuiltIn_(folder + QStringLiteral("/built-in-look")) {}

StartMarker::Start StartMarker::begin() {
    const Start start = QFileInfo::exists(starting_)      ? Start::AfterFailure
                        : QFileInfo::exists(keepBuiltIn_) ? Start::StillKept
                                                          : Start::Normal;
    QDir().mkpath(QFileInfo(starting_).path());
    // Written as new files renamed over the names: whatever is there (a pipe left by hand)
    // is never opened.
    replaceFile(starting_, "The game is starting; it removes this file at its first picture.\n");
    if (start == Start::AfterFailure)
        replaceFile(keepBuiltIn_,
                    "A start failed: the built-in look is used until a look is chosen.\n");
    return start;
}

namespace {
// A marker made by hand as an empty folder goes too; one with something in it is left alone.
void removeMarker(const QString& path) {
    if (!QFile::remove(path)) QDir().rmdir(path);
}
} // namespace

void StartMarker::reached() {
    removeMarker(starting_);
}

void StartMarker::chosen() {
    removeMarker(keepBuiltIn_);
}

// Copies the current indexes first, so both getters keep their answers.
void SafeStartLists::keepBuiltInLook() {
    keptSkin_ = lists_.skinIndex();
    keptBalls_ = lists_.ballsIndex();
    keepSkin_ = keepBalls_ = true;
}

int SafeStartLists::skinIndex() const {
    return keepSkin_ ? keptSkin_ : lists_.skinIndex();
}

// While kept, applySkin(3) makes skinIndex() return 3 and leaves the real list alone.
void SafeStartLists::applySkin(int index) {
    if (keepSkin_)
        keptSkin_ = index;
    else
        lists_.applySkin(index);
}

int SafeStartLists::ballsIndex() const {
    return keepBalls_ ? keptBalls_ : lists_.ballsIndex();
}

void SafeStartLists::applyBalls(int index) {
    if (keepBalls_)
        keptBalls_ = index;
    else
        lists_.applyBalls(index);
}
