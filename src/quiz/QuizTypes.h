#pragma once

// Item indexes of the two radio groups; they are stored in the settings file.
enum class TestType { Names = 0, Symbols = 1 };
enum class QuestionType { TextBox = 0, DropDown = 1, Multichoice = 2 };

inline constexpr int ChoiceCount = 5;
