// The skins and ball sets that ship with the game (content/Skins, content/Balls).
#pragma once

#include <QString>

namespace gen {
// Writes every shipped skin and ball set under `contentDir`. `fonts` maps nothing: the skins'
// font files are given by path (`playFont`, `comfortaaFont`).
bool writeContent(const QString& contentDir, const QString& playFont, const QString& comfortaaFont);
// The "Marblix" skin: the built-in look of the three windows, made of their own pictures, so
// that a player can go back to it after another skin.
bool writeClassicSkin(const QString& contentDir, const QString& mainPictures,
                      const QString& settingsPictures, const QString& playerPictures);
} // namespace gen
