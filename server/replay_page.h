#pragma once
#include "page_language.h"

#include "core/replay_play.h"

#include <QByteArray>
#include <vector>

namespace marblix::server {

// What the watching page shows of a stored verified result.
struct ReplayPageContent {
    qint64 id = 0;
    int level = 0;
    qint64 points = 0;
};

// The page that plays a verified game back: the board, the next balls, the score and the
// bonus panel, drawn by replay.js from the positions at `replay.php?id=N&format=json`.
QByteArray renderReplayPage(const ReplayPageContent& content, const PageTexts& texts);

// The positions as JSON: {"id","level","points","positions":[{"t","cells","next","score",
// "bomb","held"}]}, the cells and next balls as strings of colour codes (0 for empty).
QByteArray replayPositionsJson(const ReplayPageContent& content,
                               const std::vector<ReplayPosition>& positions);

} // namespace marblix::server
