/*
 * Blink state the window mirrors: ticks toggle visibility while a control is held; clear releases
 * it.
 */
#include "FlashEffect.h"

void FlashEffect::start(bool flashChecked)
{
    m_hasControl = true;
    m_visible = true;
    m_timerRunning = flashChecked;
}

void FlashEffect::tick()
{
    // A tick arriving after clear only stops the timer.
    if (m_hasControl)
        m_visible = !m_visible;
    else
        m_timerRunning = false;
}

void FlashEffect::setFlashChecked(bool checked)
{
    m_timerRunning = checked;
    if (!checked)
        m_visible = true;
}

void FlashEffect::clear()
{
    m_timerRunning = false;
    m_hasControl = false;
    m_visible = true;
}
