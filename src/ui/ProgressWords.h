#pragma once

#include "Mastery.h"

#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The line the progress map shows for one element in one direction, for
// example "12 of 15 right, last asked 2 days ago, often given: F (3)"; empty when
// it was never asked. Mix-ups given at least twice are named, by the
// text they were given as (`textOf` an atomic number), the three most
// frequent.
QString progressWords(const AnswerStats &stats, const std::vector<MixUp> &mixUps, std::int64_t now,
    const std::function<QString(int)> &textOf);

// "today", "yesterday", "3 days ago": how long before `now` a moment was,
// counted in the calendar days of the zone, as a learner counts them: an
// answer late last night was yesterday, however few hours ago.
QString daysAgo(std::int64_t moment, std::int64_t now, const QTimeZone &zone = QTimeZone::systemTimeZone());
