#pragma once

// The blinking that rewards a right answer: the control the answer came
// through and the answer line vanish and reappear together on each tick of
// the flash timer, until the next question or until the learner turns the
// effect off. The window mirrors this state onto its timer and controls.
class FlashEffect
{
public:
    // A right answer came through a control; blink it if the effect is on.
    void start(bool flashChecked);
    // One tick of the timer.
    void tick();
    // The learner ticked or unticked "Flash Effect".
    void setFlashChecked(bool checked);
    // The next question: stop, and show the control again.
    void clear();

    bool timerRunning() const { return m_timerRunning; }
    bool hasControl() const { return m_hasControl; }
    bool controlVisible() const { return m_visible; }
    bool answerVisible() const { return m_visible; }

private:
    bool m_timerRunning = false;
    bool m_hasControl = false;
    bool m_visible = true;
};
