// SPDX-License-Identifier: GPL-3.0-or-later
// An environment variable set, or unset, for as long as a test needs it, then put back as it was.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Sets `name` to `value` (or, given nothing, unsets it) while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        value ? (void)qputenv(name, *value) : (void)qunsetenv(name);
    }
    ~ScopedVariable() { m_had ? (void)qputenv(m_name, m_old) : (void)qunsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};
