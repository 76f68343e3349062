// A bad choice can never keep the game from starting: a start that never reached its first
// picture (it crashed, was killed or hung, for instance on a broken skin or ball set) makes
// the next start use the built-in look and balls, while the player's stored choice stays as
// it is until the player chooses again.
#pragma once
#include <QString>

#include "core/players/players.h"

// A marker file beside the settings file, there from the start until the first picture, and
// a second one that keeps the built-in look from a failed start until the player chooses a
// look again: otherwise every other start would try the bad choice again.
class StartMarker {
  public:
    explicit StartMarker(const QString& folder);
    enum class Start {
        Normal,
        AfterFailure, // the previous start left its marker
        StillKept,    // an earlier failed start's built-in look is still kept
    };
    // Leaves the marker for this start and tells how the previous ones ended.
    Start begin();
    // The start has reached its first picture: the marker goes.
    void reached();
    // The player chose a look: the next starts apply the players' choices again.
    void chosen();

  private:
    QString starting_, keepBuiltIn_;
};

// The skin and ball-set lists as the players' loads see them. While `safe`, a load's choice
// is remembered but not applied, and the lists report it back, so saving the player writes
// the stored choice unchanged. The player's own choice in the settings window ends it for
// that list.
class SafeStartLists : public marblix::SkinLists {
  public:
    explicit SafeStartLists(marblix::SkinLists& lists) : lists_(lists) {}

    void keepBuiltInLook();
    bool keepingSkin() const { return keepSkin_; }
    bool keepingBalls() const { return keepBalls_; }
    void skinChosen() { keepSkin_ = false; }
    void ballsChosen() { keepBalls_ = false; }

    int skinIndex() const override;
    void applySkin(int index) override;
    int ballsIndex() const override;
    void applyBalls(int index) override;

  private:
    marblix::SkinLists& lists_;
    bool keepSkin_ = false, keepBalls_ = false;
    int keptSkin_ = -1, keptBalls_ = 0;
};
