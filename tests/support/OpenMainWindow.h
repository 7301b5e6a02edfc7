#pragma once

#include "DocumentCatcher.h"
#include "ProgramState.h"
#include "QuizU.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The main window shown as the program opens it, over a fresh program
// folder, with the documents it opens caught.
class OpenMainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        state = std::make_unique<ProgramState>(
            folder.path() + QLatin1Char('/'), std::make_unique<SeededRandom>(5));
        window = std::make_unique<TfrmMain>(*state, documents);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QTemporaryDir folder;
    std::unique_ptr<ProgramState> state;
    DocumentCatcher documents;
    std::unique_ptr<TfrmMain> window;
};
