#pragma once

#include "ConfigDialogs.h"
#include "ConfigU.h"
#include "DocumentCatcher.h"
#include "ElementButton.h"
#include "GroupsU.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "WindowControls.h"
#include "dxfColorButton.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

// The program as it stands after start-up: main window, configuration dialog
// and groups dialog, in a temporary program folder.
class ConfigFixture : public testing::Test
{
protected:
    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    // The program folder, with a blank in its name as a learner's may have.
    QString appDir() const { return folder.path() + QStringLiteral("/My Drill/"); }

    void writeBeside(const QString &name, const QByteArray &content)
    {
        QFile file(appDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void start()
    {
        QDir().mkpath(appDir());
        state = std::make_unique<ProgramState>(appDir(), std::make_unique<SeededRandom>(7));
        main = std::make_unique<TfrmMain>(*state, documents);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        dialogs = std::make_unique<ConfigDialogs>(*main, *state);
    }

    void stop()
    {
        dialogs.reset();
        main.reset();
        state.reset();
    }

    // As the program does after a restart.
    void restart()
    {
        stop();
        start();
    }

    TfrmConfig &config() const { return dialogs->frmConfig(); }
    TfrmGroups &groups() const { return dialogs->frmGroups(); }

    // Shown without a modal loop, so a test can go on; the dialog runs the
    // same show handler either way.
    void openConfig()
    {
        config().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&config()));
    }

    void openGroups()
    {
        click(controls(config()).btnGroups());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&groups()));
    }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    void clickElement(int atomicNumber) const { click(config().elementButton(atomicNumber)); }
    void clickElements(std::initializer_list<int> numbers) const
    {
        for (int number : numbers)
            clickElement(number);
    }

    // The main window again, as after the configure button's dialog, asking
    // for names to be typed; then questions until one of `elements` is asked.
    // The element asked, or 0 when none came within 500 questions.
    int askTypedNameOf(std::initializer_list<int> elements)
    {
        main->show();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        const MainWindowControls on = controls(*main);
        click(on.radTest()->button(static_cast<int>(TestType::Names)));
        click(on.radQnType()->button(static_cast<int>(QuestionType::TextBox)));
        const auto asked = [&] { return std::ranges::find(elements, state->engine().LastElement()); };
        for (int question = 0; question < 500 && asked() == elements.end(); ++question)
            click(on.btnNext());
        return asked() == elements.end() ? 0 : *asked();
    }

    bool pressed(int atomicNumber) const { return config().elementButton(atomicNumber)->isChecked(); }

    // The atomic numbers pressed on the grid, ascending.
    std::vector<int> pressedElements() const
    {
        std::vector<int> numbers;
        for (int number = 1; number <= ElementCount; ++number) {
            if (pressed(number))
                numbers.push_back(number);
        }
        return numbers;
    }

    void releaseAll() const
    {
        for (int number = 1; number <= ElementCount; ++number) {
            if (pressed(number))
                clickElement(number);
        }
    }

    std::vector<int> selectedInTable() const
    {
        std::vector<int> numbers;
        for (int number = 1; number <= ElementCount; ++number) {
            if (state->elements[number].Selected)
                numbers.push_back(number);
        }
        return numbers;
    }

    QTemporaryDir folder;
    std::unique_ptr<ProgramState> state;
    DocumentCatcher documents;
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<ConfigDialogs> dialogs;
};

inline std::vector<int> numbers(int first, int last)
{
    std::vector<int> list;
    for (int number = first; number <= last; ++number)
        list.push_back(number);
    return list;
}
