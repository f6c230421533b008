// When the program's hint shows and goes, apart from any window: it shows
// once the mouse has rested on a control with a hint for Pause milliseconds
// and goes HidePause milliseconds later, or at once when the mouse leaves,
// clicks or a key is pressed.
#pragma once

class THintTiming {
public:
  static constexpr long Pause = 500;
  static constexpr long HidePause = 3000;

  void Rest(long now) { RestedAt = now; }
  void Leave() { RestedAt = -1; }

  bool Showing(long now) const {
    return RestedAt >= 0 && now - RestedAt >= Pause && now - RestedAt < Pause + HidePause;
  }
  // Milliseconds until Showing changes; -1 when it never will.
  long NextChange(long now) const {
    if (RestedAt < 0) return -1;
    const long waited = now - RestedAt;
    if (waited < Pause) return Pause - waited;
    if (waited < Pause + HidePause) return Pause + HidePause - waited;
    return -1;
  }

private:
  long RestedAt = -1;
};
