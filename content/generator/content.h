// The skins and ball sets that ship with the game (content/Skins, content/Balls).
#pragma once

#include <QString>

namespace gen {
// Writes every shipped skin and ball set under `contentDir`. `fonts` maps nothing: the skins'
// font files are given by path (`playFont`, `comfortaaFont`).
bool writeContent(const QString& contentDir, const QString& playFont, const QString& comfortaaFont);
} // namespace gen
