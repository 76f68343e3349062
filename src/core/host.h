#pragma once
#include <string_view>

#include "core/frame.h"

namespace marblix {

// What the game asks of the program around it: sound, drawing, the timers due in a long
// action, the main window's enabled state and the score-list picture. (Results go to the
// score list's source, the players' storage, inside the core.) The window implements it with Qt;
// the headless driver and the tests with virtual time.
class Host {
  public:
    virtual ~Host() = default;
    // Start the named clip (the clip list's spelling) without waiting for it.
    virtual void playClip(std::string_view clip) { (void)clip; }
    // Where the frames go; none by default (nothing is drawn).
    virtual FrameSink* frameSink() { return nullptr; }
    // Let pending input and timer events run.
    virtual void processEvents() {}
    virtual void mainFormEnabledChanged(bool enabled) { (void)enabled; }
    // Build the board display (background, tiles, ball pictures); the game then calls it ready.
    virtual void initializeSurface() {}
    // Repaint the score list picture from Game::scores.
    virtual void showScoreList() {}
};

} // namespace marblix
