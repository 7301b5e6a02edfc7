#pragma once

#include <QString>

#include <exception>
#include <new>

// The application's error box: the one place where the learner reads an
// error met while an event was handled.

// The text of the error box: the message, with a full stop added when it
// ends in a character that sorts after one.
QString errorBoxText(const QString &message);

// Shows the error box: captioned with the application title, with the error
// icon and an OK button, over the active window.
void showErrorBox(const QString &message);

// Runs a handler of an event. An error it raises ends the handler there and
// is shown in the error box; it never reaches the toolkit's event loop.
// Returns whether the handler ran to its end.
template<typename Handler> bool reportingErrors(Handler &&handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const std::bad_alloc &) {
        showErrorBox(QStringLiteral("There is not enough memory to finish this"));
    } catch (const std::exception &error) {
        showErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("An unexpected error occurred"));
    }
    return false;
}

// A slot that runs a member handler through reportingErrors, for connecting
// a signal straight to a handler that may raise an error.
template<typename Receiver, typename... Args>
auto reportingErrors(Receiver *receiver, void (Receiver::*handler)(Args...))
{
    return [receiver, handler](Args... args) { reportingErrors([&] { (receiver->*handler)(args...); }); };
}
