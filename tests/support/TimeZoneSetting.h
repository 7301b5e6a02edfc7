/*
 * Sets TZ for as long as it lives, then restores the earlier value, or unsets TZ if it was not set
 * before.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The learner's time zone while it lives.
class TimeZoneSetting
{
public:
    explicit TimeZoneSetting(const char *zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library reread TZ; without it, local time keeps the old zone.
        tzset();
    }
    ~TimeZoneSetting()
    {
        if (m_wasSet)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneSetting(const TimeZoneSetting &) = delete;
    TimeZoneSetting &operator=(const TimeZoneSetting &) = delete;

private:
    bool m_wasSet;
    QByteArray m_old;
};
