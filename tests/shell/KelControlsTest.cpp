// The maker's controls and the hint window.
#include "PageHostDouble.h"
#include "shell/THintTiming.h"
#include "shell/TKelButton.h"
#include "shell/TKelHints.h"
#include "shell/TKelLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QSignalSpy>

namespace {

class KelControls : public ::testing::Test {
protected:
  // Qt needs an application object before the first widget is constructed.
  KelControls() { EnsureApplication(); }
};

// The frames lie side by side, so StripOf(3, 40, 22) is an image 120 wide and 22 high.
QImage StripOf(int frames, int width, int height) {
  QImage strip(frames * width, height, QImage::Format_ARGB32);
  strip.fill(Qt::blue);
  return strip;
}

}  // namespace

TEST_F(KelControls, AFrameNumberWrapsRoundTheStrip) {
  // Out-of-range numbers wrap in both directions: with 3 frames, -1 shows frame 2 and 4 shows
  // frame 1; with 2 frames, -5 shows frame 1. A change is reported only if the wrapped frame
  // differs from the one shown, so asking for 3 from frame 0 is silent. The signal carries the
  // number asked for, -1 and not 2.
  const struct {
    int Frames, From, Asked, Shown;
    bool Reported;
  } cases[] = {
      {3, 0, -1, 2, true}, {3, 0, 4, 1, true},  {3, 0, 3, 0, false},
      {3, 1, 1, 1, false}, {2, 0, -5, 1, true}, {1, 0, 7, 0, false},
  };
  for (const auto& c : cases) {
    TKelButton button;
    button.SetFrameCount(c.Frames);
    button.SetFrame(c.From);
    QSignalSpy changes(&button, &TKelButton::FrameChanged);
    button.SetFrame(c.Asked);
    EXPECT_EQ(button.Frame(), c.Shown) << c.Frames << " frames, asked " << c.Asked;
    ASSERT_EQ(changes.count(), c.Reported ? 1 : 0);
    if (c.Reported) {
      EXPECT_EQ(changes.front().front().toInt(), c.Asked);
    }
  }
}

TEST_F(KelControls, OnlyAThreeFramePushButtonShowsItsDisabledFrame) {
  for (const int frames : {2, 3}) {
    TKelButton button;
    button.SetFrameCount(frames);
    button.setEnabled(false);
    // Frame 2 is the disabled picture. A strip of two frames has none, so the button stays on
    // frame 0.
    EXPECT_EQ(button.Frame(), frames == 3 ? 2 : 0);
    button.setEnabled(true);
    EXPECT_EQ(button.Frame(), 0);
  }
}

TEST_F(KelControls, AButtonTakesItsStripsHeight) {
  TKelButton button;
  button.SetBitMap(StripOf(3, 40, 22));
  EXPECT_EQ(button.height(), 22);
  // Without a strip the button goes back to a height of 30 and does not keep the 22 of the last
  // one.
  button.SetBitMap(QImage());
  EXPECT_EQ(button.height(), 30);
}

TEST_F(KelControls, TheTimerLivesExactlyWhilePlayingWithAnInterval) {
  TKelButton button;
  button.Animated = true;
  button.SetPlay(true);
  // Playing alone is not enough: the timer needs an interval above 0 as well, and goes as soon as
  // either condition ends.
  EXPECT_FALSE(button.HasTimer());
  button.SetInterval(50);
  EXPECT_TRUE(button.HasTimer());
  button.SetInterval(0);
  EXPECT_FALSE(button.HasTimer());
  button.SetInterval(50);
  button.SetPlay(false);
  EXPECT_FALSE(button.HasTimer());
}

TEST_F(KelControls, AnAnimationWithoutLoopStopsOnItsLastFrame) {
  TKelButton button;
  button.Animated = true;
  button.Loop = false;
  button.SetFrameCount(3);
  button.SetInterval(50);
  button.SetPlay(true);
  // Stepped by hand so that the test does not wait for the timer. Frames go 0, 1, 2, and reaching
  // the last one without Loop ends the play and its timer.
  button.Step();
  button.Step();
  EXPECT_EQ(button.Frame(), 2);
  EXPECT_FALSE(button.Play());
  EXPECT_FALSE(button.HasTimer());

  button.Loop = true;
  button.Reverse = true;
  button.SetPlay(true);
  button.SetFrame(0);
  // One step back from frame 0 wraps to frame 2, and with Loop set the play goes on.
  button.Step();
  EXPECT_EQ(button.Frame(), 2);  // back round to the last
  EXPECT_TRUE(button.Play());
}

TEST_F(KelControls, APushButtonShowsItsPressedFrameWhileHeld) {
  TKelButton button;
  button.SetFrameCount(3);
  // Large enough to hold the point (5, 5), so that the release lands inside the button and counts
  // as a click.
  button.resize(30, 30);
  QSignalSpy clicks(&button, &TKelButton::clicked);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(&button, &press);
  EXPECT_EQ(button.Frame(), 1);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, {},
                      {});
  QApplication::sendEvent(&button, &release);
  EXPECT_EQ(button.Frame(), 0);
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(KelControls, ALabelGrowsByItsShadow) {
  TKelLabel plain("Marital status");
  TKelLabel shadowed("Marital status");
  shadowed.SetDrop(Qt::gray, 2, 2);
  // Both labels have the same text, so the difference in size is the shadow's offset alone.
  EXPECT_EQ(shadowed.size() - plain.size(), QSize(2, 2));
  EXPECT_EQ(shadowed.sizeHint() - plain.sizeHint(), QSize(2, 2));
}

TEST_F(KelControls, ARightAlignedLabelKeepsItsRightEdge) {
  TKelLabel label("Short");
  label.SetAlignment(Qt::AlignRight);
  label.move(100, 10);
  // The longer text widens the label, so it has to move left for this edge to stay where it is.
  const int right = label.geometry().right();
  label.SetText("A much longer caption");
  EXPECT_EQ(label.geometry().right(), right);
}

TEST(HintWindow, AHintIsKeptOnTheScreen) {
  const QRect screen(0, 0, 1024, 768);
  // A window is moved, never resized. One at x 900 and 300 wide would end at 1200, so it goes to
  // 1024 - 300 = 724; one at y 750 and 40 high goes to 768 - 40 = 728. Negative positions become
  // 0.
  const struct {
    QRect Window, Placed;
  } cases[] = {
      {{100, 100, 300, 40}, {100, 100, 300, 40}}, {{900, 100, 300, 40}, {724, 100, 300, 40}},
      {{100, 750, 300, 40}, {100, 728, 300, 40}}, {{-20, -5, 300, 40}, {0, 0, 300, 40}},
      {{900, 750, 300, 40}, {724, 728, 300, 40}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TKelHintWindow::KeepOnScreen(c.Window, screen), c.Placed) << c.Window.x();
}

TEST(HintTiming, AHintShowsAfterItsPauseAndGoesAfterItsTime) {
  THintTiming timing;
  EXPECT_FALSE(timing.Showing(0));
  EXPECT_EQ(timing.NextChange(0), -1);
  timing.Rest(1000);
  // Resting at 1000, the hint shows from 1500 up to but not including 4500. NextChange gives the
  // time left until the next switch, 1 at 1499 and 3000 at 1500, and -1 when none is to come.
  const struct {
    long Now;
    bool Showing;
    long NextChange;
  } cases[] = {
      {1000, false, 500}, {1499, false, 1}, {1500, true, 3000}, {4499, true, 1}, {4500, false, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(timing.Showing(c.Now), c.Showing) << c.Now;
    EXPECT_EQ(timing.NextChange(c.Now), c.NextChange) << c.Now;
  }
  timing.Rest(5000);
  // Without this the hint would show from 5500, so it would be up at 5600.
  timing.Leave();
  EXPECT_FALSE(timing.Showing(5600));
}

TEST_F(KelControls, TheHintWindowShowsTheShortHintOfTheControlUnderTheMouse) {
  long now = 0;
  TKelHints hints;
  // The test sets the time itself and calls Update by hand. The clock reads now by reference, so
  // now is declared first and outlives the hints.
  hints.Now = [&] { return now; };
  QWidget control;
  // Only the part before the bar is the short hint that the window shows.
  control.setToolTip("Save the return|Writes the whole return to its file");
  control.show();

  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&control, &enter);
  now = 499;
  hints.Update();
  EXPECT_FALSE(hints.Window().isVisible());
  now = 500;
  hints.Update();
  EXPECT_TRUE(hints.Window().isVisible());
  EXPECT_EQ(hints.Window().Text(), "Save the return");
  EXPECT_LE(hints.Window().width(), TKelHintWindow::HintWidth + 12);
  // Shown at 500, the hint has had its 3000 and goes, although the mouse is still on the control.
  now = 3500;
  hints.Update();
  EXPECT_FALSE(hints.Window().isVisible());

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&control, &leave);
  // Entering again at 3500 starts a new pause, so the hint is due at 4000.
  QApplication::sendEvent(&control, &enter);
  now = 4000;
  hints.Update();
  EXPECT_TRUE(hints.Window().isVisible());
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {});
  QApplication::sendEvent(&control, &key);
  EXPECT_FALSE(hints.Window().isVisible());
}
