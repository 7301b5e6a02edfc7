#pragma once

#include "QuizTypes.h"
#include "Settings.h"

#include <QColor>
#include <QImage>
#include <QObject>

// The learner's settings for this run: what the settings file keeps, and the
// wallpaper's picture once it has been read. The program-wide state holds the
// one instance. Windows show it and change it through the setters, and follow
// its signals; nobody reads a setting back out of a widget. A setter that
// changes nothing signals nothing.
class Preferences : public QObject
{
    Q_OBJECT

public:
    const Settings &settings() const { return m_settings; }
    // The test and question types to ask, from the stored item indexes; an
    // index that marks no item asks as the first item does.
    TestType testType() const;
    QuestionType questionType() const;
    // Everything at once, as when the settings file has been read; each part
    // that changed signals.
    void setSettings(const Settings &settings);

    void setTestType(int itemIndex);
    void setQuestionType(int itemIndex);
    void setFlash(bool on);
    void setFlashInterval(int milliseconds);
    void setTricky(bool on);
    void setWeakElementsMoreOften(bool on);
    void setMixUpsAsTrickyChoices(bool on);
    void setAcceptOtherSpellings(bool on);
    // The code of a name set (see NameSets.h), empty for English.
    void setElementNames(const std::string &code);

    // The colours as the settings file stores them (see Settings), so that a
    // desktop colour named there stays named; and as they show now.
    void setColours(int window, int text);
    QColor windowColour() const;
    QColor textColour() const;

    // The wallpaper's file, and its picture: null until it has been read,
    // and for no wallpaper.
    void setWallpaperFile(const QString &file);
    const QImage &wallpaperPicture() const { return m_wallpaperPicture; }
    void setWallpaperPicture(const QImage &picture);

signals:
    void testTypeChanged();
    void questionTypeChanged();
    void flashChanged();
    void flashIntervalChanged();
    void trickyChanged();
    void learningChanged();
    void elementNamesChanged();
    void coloursChanged();
    void wallpaperFileChanged();
    void wallpaperPictureChanged();

private:
    Settings m_settings;
    QImage m_wallpaperPicture;
};
