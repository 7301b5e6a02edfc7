#pragma once

#include "ResultRecord.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cstdint>

struct PracticeCounters;

// The record of a finished practice: the name in Windows-1252, cut to 20
// characters, with '?' for a character that has no byte there; the low 16
// bits of Correct and Attempted; all of Score; the moment as a day count on
// the zone's clock. The caller takes the moment from the clock after the name
// has been entered.
ResultRecord makeResultRecord(const PracticeCounters &counters, const QString &playerName,
    const QDateTime &moment, const QTimeZone &zone = QTimeZone::systemTimeZone());
