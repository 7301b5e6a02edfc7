/*
 * Every setter but the colours' and the picture's goes through change, which writes the field and
 * emits the given signal only when the value differs. The three learning options share
 * learningChanged. setSettings calls each setter in turn, so loading a file signals just the parts
 * that differ. Colours are resolved against the current application palette each time they are
 * read.
 */
#include "Preferences.h"

#include "StoredColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Sets `field` to `value` and signals, when that is a change.
template<typename Value>
void change(Preferences *preferences, Value &field, const Value &value, void (Preferences::*changed)())
{
    // Value needs operator==; the name-set code and the wallpaper file compare by contents.
    if (field == value)
        return;
    field = value;
    // Calls the signal through its member pointer; emit adds nothing, the parentheses make the
    // call.
    emit(preferences->*changed)();
}

} // namespace

TestType Preferences::testType() const
{
    // Only 1 means symbols; 0 or any other index asks for names.
    return m_settings.testType == 1 ? TestType::Symbols : TestType::Names;
}

QuestionType Preferences::questionType() const
{
    switch (m_settings.questionType) {
    case 1:
        return QuestionType::DropDown;
    case 2:
        return QuestionType::Multichoice;
    default:
        return QuestionType::TextBox;
    }
}

void Preferences::setSettings(const Settings &settings)
{
    setTestType(settings.testType);
    setQuestionType(settings.questionType);
    setFlash(settings.flash);
    setFlashInterval(settings.flashInterval);
    setTricky(settings.tricky);
    // Both colours go in one call, so a change to either or both signals coloursChanged once.
    setColours(settings.formColor, settings.textColor);
    setWallpaperFile(settings.wallpaperFile);
    setWeakElementsMoreOften(settings.weakElementsMoreOften);
    setMixUpsAsTrickyChoices(settings.mixUpsAsTrickyChoices);
    setAcceptOtherSpellings(settings.acceptOtherSpellings);
    setElementNames(settings.elementNames);
}

void Preferences::setTestType(int itemIndex)
{
    change(this, m_settings.testType, itemIndex, &Preferences::testTypeChanged);
}

void Preferences::setQuestionType(int itemIndex)
{
    change(this, m_settings.questionType, itemIndex, &Preferences::questionTypeChanged);
}

void Preferences::setFlash(bool on)
{
    change(this, m_settings.flash, on, &Preferences::flashChanged);
}

void Preferences::setFlashInterval(int milliseconds)
{
    change(this, m_settings.flashInterval, milliseconds, &Preferences::flashIntervalChanged);
}

void Preferences::setTricky(bool on)
{
    change(this, m_settings.tricky, on, &Preferences::trickyChanged);
}

void Preferences::setWeakElementsMoreOften(bool on)
{
    change(this, m_settings.weakElementsMoreOften, on, &Preferences::learningChanged);
}

void Preferences::setMixUpsAsTrickyChoices(bool on)
{
    change(this, m_settings.mixUpsAsTrickyChoices, on, &Preferences::learningChanged);
}

void Preferences::setAcceptOtherSpellings(bool on)
{
    change(this, m_settings.acceptOtherSpellings, on, &Preferences::learningChanged);
}

void Preferences::setElementNames(const std::string &code)
{
    change(this, m_settings.elementNames, code, &Preferences::elementNamesChanged);
}

void Preferences::setColours(int window, int text)
{
    // Compared as the stored numbers, not as the colours they show.
    if (m_settings.formColor == window && m_settings.textColor == text)
        return;
    m_settings.formColor = window;
    m_settings.textColor = text;
    emit coloursChanged();
}

QColor Preferences::windowColour() const
{
    // Read against the palette at each call, so a desktop colour follows a palette change without
    // being set again.
    return colorFromStored(m_settings.formColor, QGuiApplication::palette());
}

QColor Preferences::textColour() const
{
    return colorFromStored(m_settings.textColor, QGuiApplication::palette());
}

void Preferences::setWallpaperFile(const QString &file)
{
    change(this, m_settings.wallpaperFile, file, &Preferences::wallpaperFileChanged);
}

void Preferences::setWallpaperPicture(const QImage &picture)
{
    // Pictures are not compared: a picture read again is news too.
    m_wallpaperPicture = picture;
    emit wallpaperPictureChanged();
}
