/*
 * Keeps the drill's running counters and turns each answer into the texts the window and a screen
 * reader show. RecordAnswer updates PracticeCounters first and only then builds the answer line,
 * hint, percentage and spoken verdict, so every count it shows already includes the answer just
 * given. roundedPercentage supplies the whole-number percentage to both percentText and the spoken
 * verdict. The other helpers decide the quitting thresholds and format the score panel and the
 * flash interval.
 */
#include "Practice.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr std::int32_t CounterLimit = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t PracticeWithoutWarning = 20;
constexpr std::int32_t PracticeWorthSaving = 10;

// Adds in 64 bits so the sum cannot wrap, then caps it at the largest 32-bit value.
std::int32_t saturatingAdd(std::int32_t value, std::int64_t increment)
{
    const std::int64_t sum = static_cast<std::int64_t>(value) + increment;
    return sum > CounterLimit ? CounterLimit : static_cast<std::int32_t>(sum);
}

} // namespace

bool asksBeforeQuitting(std::int32_t attempted)
{
    return attempted < PracticeWithoutWarning;
}

bool savesResult(std::int32_t attempted)
{
    return attempted >= PracticeWorthSaving;
}

AnswerFeedback RecordAnswer(PracticeCounters &counters, bool right, std::string_view currentAnswer,
    int weight, int selectedCount, const AnswerNote &note)
{
    // Correct only grows together with Attempted, so stopping Attempted at the limit also keeps
    // Correct from overflowing.
    if (counters.Attempted < CounterLimit) {
        ++counters.Attempted;
        if (right) {
            ++counters.Correct;
            // The product is formed in 64 bits before the capped add: 33 selected × weight 5 earns
            // 165 points.
            counters.Score = saturatingAdd(counters.Score, static_cast<std::int64_t>(selectedCount) * weight);
        }
    }

    const std::string answer(currentAnswer);
    // almost is only for wrong answers and older only for right ones, so at most one of them is
    // true.
    const bool almost = note.almost && !right;
    const bool older = right && !note.olderName.empty();
    const std::string almostWords = "Almost: the answer is " + answer;
    AnswerFeedback feedback;
    feedback.right = right;
    feedback.answerLine = almost ? almostWords
        : older                  ? answer + " (" + std::string(note.olderName) + " is an older name)"
                                 : answer;
    if (!right)
        feedback.crossHint = almost ? almostWords : "The answer is " + answer;
    feedback.percentText = percentText(counters.Correct, counters.Attempted);
    feedback.score = counters.Score;
    // Gives, for example, "Right. ", "Wrong: the answer is Fe. " or "Almost: the answer is
    // Potassium. ", followed by the counts and the percentage.
    const std::string verdict = almost ? almostWords + ". "
        : !right                       ? "Wrong: the answer is " + answer + ". "
        : older ? "Right. " + std::string(note.olderName) + " is an older name of " + answer + ". "
                : std::string("Right. ");
    feedback.spokenVerdict = verdict + std::to_string(counters.Correct) + " of " +
        std::to_string(counters.Attempted) + ", " +
        std::to_string(roundedPercentage(counters.Correct, counters.Attempted)) + " %";
    return feedback;
}

int roundedPercentage(std::int32_t correct, std::int32_t attempted)
{
    // Both counts are exact in a double and the division rounds once, so a
    // true half (1 of 8 is 12.5) arrives exactly and rounds to even.
    const double percentage = 100.0 * correct / attempted;
    const double lower = std::floor(percentage);
    const double fraction = percentage - lower;
    double rounded = lower;
    // Traced through: 3 of 8 is 37.5, which has an odd floor and rounds to 38; 1 of 8 is 12.5,
    // which has an even floor and stays 12; 2 of 3 is 66.67, which rounds up to 67.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    return static_cast<int>(rounded);
}

std::string percentText(std::int32_t correct, std::int32_t attempted)
{
    // Keeps roundedPercentage from dividing by zero before the first answer.
    if (attempted <= 0)
        return std::string(NoneAttemptedText);
    return std::to_string(correct) + " / " + std::to_string(attempted) + " = " +
        std::to_string(roundedPercentage(correct, attempted)) + "%";
}

std::string scorePanelText(std::int32_t score, const std::function<bool(std::string_view)> &fitsPanel)
{
    const std::string number = std::to_string(score);
    const std::string labelled = "Score: " + number;
    // The caller's fitsPanel measures the labelled text; when the label does not fit, only the
    // number is shown.
    return fitsPanel(labelled) ? labelled : number;
}

std::string flashIntervalHint(int milliseconds, std::string_view decimalSeparator)
{
    // 300 ms becomes 30 hundredths, shown as "0" + separator + "30"; 1234 ms becomes 123
    // hundredths, shown as "1" + separator + "23".
    const long hundredths = std::lround(milliseconds / 10.0);
    char fraction[4];
    // The four-byte buffer holds the two padded digits and the terminating null.
    std::snprintf(fraction, sizeof fraction, "%02ld", std::labs(hundredths % 100));
    return "Flash Interval: " + std::to_string(hundredths / 100) + std::string(decimalSeparator) + fraction +
        " s";
}
