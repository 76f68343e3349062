#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/players/registry.h"
#include "core/players/saved_game.h"
#include "core/score_list.h"

namespace marblix {

class Game;

// One player slot: name and year of birth, both as typed.
struct TUser {
    std::string Name;
    std::string Year;
};

// The settings form's skin and ball-set lists as the player logic uses them: the selected
// entry, and selecting and applying another one. Until the settings form provides them, the
// built-in look is entry 0 of both.
class SkinLists {
  public:
    virtual ~SkinLists() = default;
    virtual int skinIndex() const { return 0; }
    virtual void applySkin(int index) { (void)index; }
    virtual int ballsIndex() const { return 0; }
    virtual void applyBalls(int index) { (void)index; }
};

inline constexpr int GuestSlot = 5;
inline constexpr int SlotCount = 5;

// The players of this computer: the five slots, the selected one, and everything kept for
// them between runs: each named player's game in progress, every slot's score table and best
// results, the shared settings. The player form and the main form show this state and call
// these operations; nothing here knows about windows.
class Players : public ScoreSource {
  public:
    // A slot's default name in the game's language: "Gracz1" … "Gracz4" and "Gość" in
    // Polish, "Player1" … "Player4" and "Guest" in English.
    static std::string defaultName(int slot);
    // The language changed (or the names were read): a name still at a default of either
    // language, and the guest's, are the defaults in the game's language.
    void showNamesInLanguage();
    Players(Game& game, Registry& registry);
    Players(const Players&) = delete;
    Players& operator=(const Players&) = delete;
    ~Players() override;

    // ---- State ----
    std::array<TUser, SlotCount + 1> UserList{}; // 1 … 5; 5 is the guest
    int CurrentUser = 1;
    std::string CurrentName;
    std::string CurrentYear;
    int SkinDefaultIndex = 0;
    int Country = 0; // the row of the country table chosen in the player form

    // ---- What the windows provide ----
    SkinLists* skins = nullptr; // nullptr: the built-in look only
    // The player's photo as the best-result record carries it (UserImagetoStr before it is
    // written as hexadecimal): a JPEG of the photo at 80 × 80.
    std::function<std::vector<unsigned char>()> photoJpeg;
    // The score server's list for the Online view (ScoreFromNet); unset: always fails.
    std::function<bool(ScoreList&, int)> fetchOnline;
    // Called each time the settings could not be written to disk.
    std::function<void()> storageFailed;

    // ---- The player form ----
    // Its creation: the country from the language key (two letters, "PL"), the default
    // slots, the shared settings and the names from the root key, then the last player is
    // selected (which restores that player's game).
    void FormCreate(std::string_view languageKey);
    // The row of the country whose alpha-2 code is the language key; the last row when none.
    static int countryForLanguage(std::string_view languageKey);
    void setDefaults();
    // Reads the names and years of slots 1 … 4 (only when User1Name exists).
    void GetUserName();
    // Selects slot t: stores the names, loads that player (a new game for the guest), places
    // the score cursor and makes the slot current.
    void BtnUserChange(int slot);
    // The name and year boxes changed.
    void EUserNameChange(std::string name);
    void EUserYearChange(std::string year);
    // A level button of the player form (tag 1, 2, 3): that level, a new game, saved.
    void BtnLevelClick(int tag);
    // Play (and Close): the One view of the current player, input on, the game resumed.
    void BtnUPlayClick();

    // ---- The game in progress ----
    void ZapiszUsera();
    void WczytajUsera(int slot);
    // The game's side of a load: a saved game (none when it was refused) put back with its
    // training clock (seconds, when stored) and the level stored beside it. A replay of the
    // game makes the same load.
    static void loadSavedGame(Game& game, const SavedGame* saved, std::optional<int> clock,
                              std::optional<int32_t> storedLevel);
    // The training clock's seconds as a save stores them (TB1), as a load reads them back.
    static int savedClockSeconds(int32_t stored);
    // The main form closes: the game and the shared settings are written.
    void FormClose();

    // ---- Score tables ----
    // Records a finished game's score into the own table (with today's date), then stores
    // the table, and at a new personal best also the best-result record. Without a score it
    // only stores the table.
    void Zapisz_Wynik(std::optional<int> score = std::nullopt);
    // The game has entered `score` into the own table at `row` (-1: it entered nothing).
    void storeResult(int score, int row);
    // A result that a game's end entered (ScoreSource::storeRestartResult) is written to disk
    // together with the new game, at restartFinished, so that a crash in between leaves the
    // finished game and its table as they were, and one after it the new game with the result.
    // The clearing operations, after the player has confirmed them.
    void KasujWszystkieWyniki();
    void WyborMenuKasuj(int colourCount);
    // The best-result record for score s as it would be written now.
    std::string bestResultRecord(int score) const;

    // ScoreSource
    void mergeStoredResults(ScoreList& list) override;
    bool ScoreFromNet(ScoreList& list, int score) override;
    void storeRestartResult(int score, int row) override;
    void restartFinished() override;

    Game& game() { return game_; }
    Registry& registry() { return registry_; }

  private:
    void newPlayer(int slot);
    void readTable(std::string_view key);
    void writeTable(std::string_view key);
    void writeResult(int score, int row);
    void writeGame(std::string_view replay);
    void writeNames();
    void closeRegistry();

    Game& game_;
    Registry& registry_;
    bool restartResultWaiting_ = false;
};

} // namespace marblix
