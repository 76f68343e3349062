// Where things sit on the 1024 x 768 main window in its built-in look. The background is
// painted around these places, and every button picture has exactly its control's size.
#pragma once

#include <QRect>

namespace art::layout {

inline constexpr int windowWidth = 1024;
inline constexpr int windowHeight = 768;

// The board surface (the bevel widened by the 8-pixel margin) and its 56-pixel cells.
inline constexpr QRect board{219, 126, 520, 520};
inline constexpr int cellSize = 56;
inline constexpr QSize tileSize{52, 50};
inline constexpr int tileOffset = 8; // a tile sits at (j * 56 + 8, i * 56 + 8)
// The last tiles leave a wider margin on the right and at the bottom; the frame's inner lip
// covers that much, so the tray looks even all round.
inline constexpr QRect trayVisible{219, 126, 516, 514};

inline constexpr QRect previewSlots[3] = {{32, 159, 50, 50}, {87, 159, 50, 50}, {141, 159, 50, 50}};
inline constexpr QRect score{48, 294, 128, 30};
inline constexpr QRect scoreList{13, 413, 190, 230};

// Bonus panel extras drawn by the program over the background.
inline constexpr QRect imageBonus7{940, 313, 34, 34};
inline constexpr QRect imageBonusBomba{960, 193, 25, 25};
inline constexpr QRect labelBonus5{952, 349, 18, 21};
inline constexpr QRect labelBonus4{936, 373, 46, 21};
inline constexpr QRect labelBonus6{936, 396, 46, 21};
inline constexpr QRect labelBonus8{936, 423, 46, 21};

// Image buttons of the main form.
struct Control {
    const char* name;
    QRect rect;
};

inline constexpr Control buttons[] = {
    {"BtnRestart", {880, 520, 140, 90}},
    {"BtnUserChange", {740, 480, 140, 100}},
    {"BtnHide2", {742, 609, 268, 111}},
    {"BtnHide", {881, 16, 34, 35}},
    {"BtnFullscreen", {923, 16, 36, 35}},
    {"BtnClose", {969, 16, 33, 35}},
    // The rules: a glass button of its own left of the window buttons' bar.
    {"BtnHelp", {835, 16, 34, 35}},
    {"BtnSetting", {212, 671, 182, 49}},
    // The score-list view buttons share the strip above the list.
    {"BtnListOnline", {13, 384, 60, 26}},
    {"BtnListALL", {78, 384, 60, 26}},
    {"BtnListOne", {143, 384, 60, 26}},
    {"BtnLevel1", {128, 696, 31, 30}},
    {"BtnLevel2", {91, 696, 34, 31}},
    {"BtnLevel3", {58, 696, 31, 30}},
    {"Bonus1", {810, 196, 54, 19}},
    {"BonusBomba", {901, 196, 47, 19}},
    {"Bonus2", {810, 241, 152, 16}},
    {"Bonus3", {810, 269, 152, 15}},
    {"Bonus9", {810, 294, 152, 16}},
    {"Bonus7", {810, 319, 152, 20}},
    {"Bonus5", {842, 354, 86, 16}},
    {"Bonus4", {810, 378, 152, 15}},
    {"Bonus6", {809, 402, 152, 15}},
    {"Bonus8", {811, 427, 151, 17}},
    {"SuperBonus", {810, 456, 152, 16}},
};

inline QRect buttonRect(const char* name) {
    for (const auto& c : buttons)
        if (qstrcmp(c.name, name) == 0) return c.rect;
    return {};
}

} // namespace art::layout
