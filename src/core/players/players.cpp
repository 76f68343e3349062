#include "core/players/players.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/countries.h"
#include "core/game.h"
#include "core/players/saved_game.h"
#include "core/score_record.h"
#include "core/translate.h"

namespace marblix {

namespace {

std::string rowName(char prefix, int row) {
    return std::string(1, prefix) + std::to_string(row);
}
std::string coloursName(int row) {
    return "NP" + std::to_string(row);
}

// The clock's seconds as stored; anything a game cannot have left (a hand edit) is 0.
int clockSeconds(std::optional<int32_t> stored) {
    if (!stored || *stored < 0 || *stored > 24 * 3600) return 0;
    return *stored;
}

} // namespace

Players::Players(Game& game, Registry& registry) : game_(game), registry_(registry) {
    setDefaults();
    Country = static_cast<int>(CountryCount) - 1;
    game_.scores.source = this;
}

Players::~Players() {
    if (game_.scores.source == this) game_.scores.source = nullptr;
}

void Players::setDefaults() {
    for (int i = 1; i <= 4; ++i)
        UserList[static_cast<std::size_t>(i)] = {defaultName(i), "1980"};
    UserList[GuestSlot] = {defaultName(GuestSlot), "---"};
}

std::string Players::defaultName(int slot) {
    if (slot == GuestSlot) return translateText("Players", "Gość");
    std::string name = translateText("Players", "Gracz%1");
    const auto at = name.find("%1");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(slot));
    return name;
}

void Players::showNamesInLanguage() {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        std::string& name = UserList[static_cast<std::size_t>(slot)].Name;
        const std::string n = std::to_string(slot);
        // Earlier versions named every player "Player1" … whatever the language.
        const bool atDefault = slot == GuestSlot || name == "Player" + n || name == "Gracz" + n;
        if (atDefault) name = defaultName(slot);
    }
    if (CurrentUser >= 1 && CurrentUser <= SlotCount) {
        CurrentName = UserList[static_cast<std::size_t>(CurrentUser)].Name;
        game_.BtnListOne.Caption = CurrentName;
    }
}

int Players::countryForLanguage(std::string_view languageKey) {
    int found = -1;
    for (std::size_t i = 0; i < CountryCount; ++i) {
        const std::string_view code = Countries()[i].alpha2;
        if (languageKey.size() == code.size() &&
            std::equal(code.begin(), code.end(), languageKey.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            found = static_cast<int>(i);
    }
    return found >= 0 ? found : static_cast<int>(CountryCount) - 1;
}

void Players::FormCreate(std::string_view languageKey) {
    // A game that begins here records itself from where this leaves it.
    GameCore::Entry entry(game_);
    Country = countryForLanguage(languageKey);
    setDefaults();
    // The shared settings count only when the graphics switch was stored with them; a value
    // that does not read keeps its default on its own.
    if (registry_.valueExists(RootKey, "GrafikError")) {
        if (const auto grafik = registry_.readBool(RootKey, "GrafikError"))
            game_.GrafikError = *grafik;
        const int country = findCountryByName(registry_.readString(RootKey, "ECountry"));
        if (country >= 0) Country = country;
        if (const auto speed = registry_.readInteger(RootKey, "SliderBallSpeed"))
            game_.SliderBallSpeed = std::clamp(*speed, 0, 10);
    }
    // The sound switch is kept on its own: absent or unreadable, the sound stays as it is
    // (on, at the start of a run).
    if (const auto sound = registry_.readBool(RootKey, "SoundOn")) game_.SoundOn = *sound;
    GetUserName();
    showNamesInLanguage();
    const std::optional<int32_t> last = registry_.readInteger(RootKey, "LastUser");
    BtnUserChange(last && *last >= 1 && *last <= 4 ? *last : 1);
}

void Players::GetUserName() {
    if (!registry_.valueExists(RootKey, "User1Name")) return;
    for (int i = 1; i <= 4; ++i) {
        TUser& user = UserList[static_cast<std::size_t>(i)];
        user.Name = registry_.readString(RootKey, "User" + std::to_string(i) + "Name");
        user.Year = registry_.readString(RootKey, "User" + std::to_string(i) + "Year");
    }
}

void Players::writeNames() {
    for (int i = 1; i <= 4; ++i) {
        const TUser& user = UserList[static_cast<std::size_t>(i)];
        registry_.writeString(RootKey, "User" + std::to_string(i) + "Name", user.Name);
        registry_.writeString(RootKey, "User" + std::to_string(i) + "Year", user.Year);
    }
}

void Players::closeRegistry() {
    if (!registry_.close() && storageFailed) storageFailed();
}

void Players::BtnUserChange(int slot) {
    // A game that begins here records itself from where this leaves it.
    GameCore::Entry entry(game_);
    if (slot < 1 || slot > SlotCount) return;
    writeNames();
    closeRegistry();
    CurrentUser = slot;
    if (slot <= 4)
        WczytajUsera(slot);
    else
        game_.Restart(); // a guest always starts afresh, on the table shown before
    game_.Kursor_Na_Wynik();
    TUser& user = UserList[static_cast<std::size_t>(slot)];
    CurrentName = user.Name;
    CurrentYear = slot == GuestSlot ? "-" : user.Year;
    user.Year = CurrentYear;
    game_.BtnListOne.Caption = CurrentName;
}

void Players::EUserNameChange(std::string name) {
    if (CurrentUser < 1 || CurrentUser > SlotCount) return;
    UserList[static_cast<std::size_t>(CurrentUser)].Name = name;
    CurrentName = std::move(name);
}

void Players::EUserYearChange(std::string year) {
    if (CurrentUser < 1 || CurrentUser > SlotCount) return;
    UserList[static_cast<std::size_t>(CurrentUser)].Year = year;
    CurrentYear = std::move(year);
}

void Players::BtnLevelClick(int tag) {
    // A game that begins here records itself from where this leaves it.
    GameCore::Entry entry(game_);
    if (tag < 1 || tag > 3) return;
    game_.setLevel(tag - 1, false);
    game_.Restart();
    ZapiszUsera();
}

void Players::BtnUPlayClick() {
    // A game that begins here records itself from where this leaves it.
    GameCore::Entry entry(game_);
    game_.BtnListOne.Caption = CurrentName;
    game_.BtnListClick(static_cast<int>(ScoreView::One));
    game_.setInputEnabled(true);
    if (CurrentUser <= 4) WczytajUsera(CurrentUser);
}

// ---- The game in progress ----

void Players::ZapiszUsera() {
    if (CurrentUser < 1 || CurrentUser > 4) return; // a guest's game is never kept
    // An ended game's result is in the table already; the game kept is the next one.
    game_.endGameOver();
    // The game stays frozen until a load resumes it (its replay records the freeze).
    game_.freezeForSave();
    // The game as it was played up to now, the freeze included; empty when it records none.
    writeGame(game_.replayText());
    closeRegistry();
}

void Players::writeGame(std::string_view replay) {
    registry_.writeInteger(RootKey, "LastUser", CurrentUser);

    const std::string key = playerKey(CurrentUser);
    const SavedGame saved = SavedGame::capture(game_);
    registry_.writeBytes(key, "SaveP", saved.SaveP);
    registry_.writeString(key, "SaveR", replay);
    registry_.writeInteger(key, "UserBalls", skins ? skins->ballsIndex() : 0);
    registry_.writeInteger(key, "UserSkin", skins ? skins->skinIndex() : 0);
    registry_.writeBytes(key, "SaveC", saved.SaveC);
    registry_.writeInteger(key, "PktC", saved.PktC);
    // While a new game or an animation holds the main form, the panel and the score are in
    // flux; the check sum below is still written, so such a save is rejected on load unless
    // they did not change.
    if (game_.mainEnabled()) {
        registry_.writeBytes(key, "SaveB", saved.SaveB);
        registry_.writeInteger(key, "Punkty", saved.Punkty);
    }
    registry_.writeInteger(key, "Tavrel", saved.Tavrel);
    registry_.writeInteger(key, "TB1", saved.TB1);
    registry_.writeInteger(key, "UserLevel", game_.Level);
}

void Players::WczytajUsera(int slot) {
    // A game that begins here records itself from where this leaves it.
    GameCore::Entry entry(game_);
    if (slot < 1 || slot > 4) return;
    game_.resetBonusPanel();
    SkinDefaultIndex = registry_.readInteger(RootKey, "SkinDefault").value_or(0);
    const std::string key = playerKey(slot);
    if (!registry_.keyExists(key)) {
        newPlayer(slot);
        return;
    }

    readTable(key);
    game_.ScoreQualifies = false;

    if (skins) {
        if (registry_.valueExists(key, "UserSkin")) {
            if (const auto balls = registry_.readInteger(key, "UserBalls"))
                if (skins->ballsIndex() != *balls) skins->applyBalls(*balls);
            if (const auto skin = registry_.readInteger(key, "UserSkin"))
                if (skins->skinIndex() != *skin) skins->applySkin(*skin);
        } else if (skins->skinIndex() != SkinDefaultIndex) {
            skins->applySkin(SkinDefaultIndex);
        }
    }

    SavedGame saved;
    saved.SaveP = registry_.readBytes(key, "SaveP").substr(0, SavePLength);
    saved.SaveB = registry_.readBytes(key, "SaveB").substr(0, SaveBLength);
    saved.SaveC = registry_.readBytes(key, "SaveC").substr(0, SaveCLength);
    const auto pktc = registry_.readInteger(key, "PktC");
    const auto punkty = registry_.readInteger(key, "Punkty");
    const auto tavrel = registry_.readInteger(key, "Tavrel");
    bool accepted = pktc && punkty && tavrel;
    if (accepted) {
        saved.PktC = *pktc;
        saved.Punkty = *punkty;
        saved.Tavrel = *tavrel;
        accepted = saved.checkSumMatches() && saved.codesValid();
    }
    std::optional<int> clock;
    if (registry_.valueExists(key, "TB1")) clock = clockSeconds(registry_.readInteger(key, "TB1"));
    std::optional<int32_t> level;
    if (accepted) level = registry_.readInteger(key, "UserLevel");

    if (accepted) {
        // The game's replay goes on from where the save left it, the load recorded in it; a
        // save without one (or with a broken one) records none until the next game.
        game_.continueReplay(registry_.readString(key, "SaveR"));
        game_.recordLoad(saved, clock, level);
    } else {
        game_.continueReplay({}); // a game that did not start as a new game has no replay
    }
    loadSavedGame(game_, accepted ? &saved : nullptr, clock, level);
}

int Players::savedClockSeconds(int32_t stored) {
    return clockSeconds(stored);
}

void Players::loadSavedGame(Game& game, const SavedGame* saved, std::optional<int> clock,
                            std::optional<int32_t> storedLevel) {
    game.Bonus1.Caption = "?";
    game.setTimer(game.TimerTrening, false);
    game.TimerTrening.Tag = 0;
    if (clock) game.TimerTrening.Tag = *clock;

    int highest = 0;
    if (saved) {
        highest = restoreSavedGame(game, *saved);
        game.UndoScore = saved->PktC;
        game.Kursor_Na_Wynik();
    } else {
        // Not this player's game any more: the board on screen goes on with a score of 0.
        game.setScore(0);
        game.UndoScore = 0; // nothing of the refused game stays, its undo score included
        game.Nowe();
    }

    // The highest colour in play tells the level, except that a normal game whose balls all
    // happen to be of the first five colours looks like training (and one of the first three
    // like the children's level). The level saved beside the game settles it whenever its
    // colours fit it; games saved without it are told by their colours alone.
    int level = highest == 0 || highest >= 6 ? 0 : highest >= 4 ? 1 : 2;
    if (saved) {
        constexpr int levelColours[] = {7, 5, 3};
        if (storedLevel && *storedLevel >= 0 && *storedLevel <= 2 &&
            highest <= levelColours[*storedLevel])
            level = *storedLevel;
    }
    const int seconds = game.TimerTrening.Tag;
    if (level == 0) {
        game.BtnLevel1Click(false);
        if (seconds > 0) {
            game.TimerTrening.Tag = seconds;
            game.setTimer(game.TimerTrening, true);
        }
    } else if (level == 1) {
        game.BtnLevel2Click(false);
        game.setTimer(game.TimerTrening, true);
        game.TimerTrening.Tag = seconds;
    } else {
        game.BtnLevel3Click(false);
    }
}

void Players::newPlayer(int slot) {
    // A game that begins here records itself from where this leaves it.
    GameCore::Entry entry(game_);
    if (skins && skins->skinIndex() != SkinDefaultIndex) skins->applySkin(SkinDefaultIndex);
    game_.setTimer(game_.TimerTrening, false);
    game_.TimerTrening.Tag = 0;
    game_.setTimer(game_.TimerRuch, false);
    game_.scores.emptyRows();
    game_.scores.Row = ScoreList::Rows - 1;
    game_.setInputEnabled(true);
    game_.KulkaAnim.Visible = false;
    game_.host().showScoreList();
    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& cell = game_.board.BoardCells[k];
        if (cell.Colour == 0) continue;
        cell.Colour = 0;
        cell.Selected = false;
        cell.Moving = false;
        game_.pumpEvents();
    }
    game_.setScore(0);
    // The level buttons follow the level, and the previous player's result does not end up
    // in the new player's table.
    game_.BtnLevel1Click(false);
    game_.ScoreQualifies = false;
    game_.setMainEnabled(true);
    writeTable(playerKey(slot));
    closeRegistry();
    game_.Restart();
    ZapiszUsera();
}

void Players::FormClose() {
    ZapiszUsera();
    writeNames();
    registry_.writeBool(RootKey, "GrafikError", game_.GrafikError);
    registry_.writeString(RootKey, "ECountry", Countries()[static_cast<std::size_t>(Country)].name);
    registry_.writeInteger(RootKey, "SliderBallSpeed", game_.SliderBallSpeed);
    registry_.writeBool(RootKey, "SoundOn", game_.SoundOn);
    closeRegistry();
}

// ---- Score tables ----

void Players::readTable(std::string_view key) {
    ScoreList& list = game_.scores;
    if (!registry_.valueExists(key, "N1")) {
        list.emptyRows();
        return;
    }
    std::array<int32_t, ScoreList::Rows> points{};
    for (int r = 0; r < ScoreList::Rows; ++r) {
        const auto p = registry_.readInteger(key, rowName('P', r));
        if (!p || !storedScoreValid(*p)) {
            // A damaged table is shown empty rather than half read.
            list.emptyRows();
            return;
        }
        points[static_cast<std::size_t>(r)] = *p;
    }
    for (int r = 0; r < ScoreList::Rows; ++r) {
        list.Lista[1][r] = registry_.readString(key, rowName('N', r));
        list.Lista[2][r] = formatPoints(points[static_cast<std::size_t>(r)]);
        if (const auto colours = registry_.value(key, coloursName(r))) list.Lista[3][r] = *colours;
    }
}

void Players::writeTable(std::string_view key) {
    const ScoreList& list = game_.scores;
    for (int r = 0; r < ScoreList::Rows; ++r) {
        registry_.writeString(key, rowName('N', r), list.Lista[1][r]);
        registry_.writeInteger(key, rowName('P', r), list.gridPoints(r));
        registry_.writeString(key, coloursName(r), list.Lista[3][r]);
    }
}

std::string Players::bestResultRecord(int score) const {
    ScoreRecord record;
    record.score = score;
    record.level = game_.Level;
    const auto country =
        static_cast<std::size_t>(std::clamp(Country, 0, static_cast<int>(CountryCount) - 1));
    record.countryName = Countries()[country].name;
    record.countryCode = countryFlagCode(static_cast<int>(country));
    record.name = CurrentName;
    record.year = CurrentYear;
    if (photoJpeg) record.photo = photoJpeg();
    // Written when a game has just ended: that game's replay.
    record.replay = game_.finishedReplay();
    return buildScoreRecord(record);
}

void Players::Zapisz_Wynik(std::optional<int> score) {
    if (!score) {
        storeResult(0, -1);
        return;
    }
    const int row = game_.scores.insert(*score, GameCore::todayText(), game_.ColourCount);
    storeResult(*score, row);
}

void Players::storeResult(int score, int row) {
    if (CurrentUser < 1 || CurrentUser > SlotCount) return;
    writeResult(score, row);
    closeRegistry();
}

void Players::storeRestartResult(int score, int row) {
    if (CurrentUser < 1 || CurrentUser > SlotCount) return;
    writeResult(score, row);
    restartResultWaiting_ = true;
}

void Players::restartFinished() {
    if (!std::exchange(restartResultWaiting_, false)) return;
    // The game goes on: written as it stands, not frozen as a save before a switch is. Its
    // replay has not begun yet, and the last game's must not stay beside it.
    if (CurrentUser >= 1 && CurrentUser <= 4) writeGame({});
    closeRegistry();
}

void Players::writeResult(int score, int row) {
    const std::string key = playerKey(CurrentUser);
    writeTable(key);
    if (row == 0) {
        const std::string name = scoreRecordKey(game_.ColourCount);
        // A record that no longer reads (edited by hand) counts as no record.
        int32_t best = 0;
        if (const auto stored = registry_.value(key, name)) best = recordScore(*stored).value_or(0);
        if (!name.empty() && score >= best)
            registry_.writeString(key, name, bestResultRecord(score));
    }
}

void Players::KasujWszystkieWyniki() {
    game_.scores.clearAll();
    Zapisz_Wynik();
    game_.Kursor_Na_Wynik();
    game_.host().showScoreList();
}

void Players::WyborMenuKasuj(int colourCount) {
    game_.scores.clearColours(colourCount);
    Zapisz_Wynik();
    game_.Kursor_Na_Wynik();
    game_.host().showScoreList();
}

void Players::mergeStoredResults(ScoreList& list) {
    struct Result {
        int32_t points;
        std::string colours;
    };
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const std::string key = playerKey(slot);
        if (!registry_.keyExists(key) || !registry_.valueExists(key, "N1")) continue;
        std::vector<Result> results;
        bool damaged = false;
        for (int r = 0; r < ScoreList::Rows && !damaged; ++r) {
            if (registry_.readString(key, rowName('N', r)) == "------") continue;
            const auto points = registry_.readInteger(key, rowName('P', r));
            if (!points || !storedScoreValid(*points))
                damaged = true;
            else
                results.push_back({*points, registry_.readString(key, coloursName(r))});
        }
        if (damaged) continue; // a table that does not read counts as empty
        for (const Result& result : results)
            list.mergeEntry(UserList[static_cast<std::size_t>(slot)].Name, result.points,
                            result.colours);
    }
}

bool Players::ScoreFromNet(ScoreList& list, int score) {
    return fetchOnline && fetchOnline(list, score);
}

} // namespace marblix
