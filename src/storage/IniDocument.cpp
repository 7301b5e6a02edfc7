#include "IniDocument.h"

#include <algorithm>

namespace {

constexpr QByteArrayView lineEnd("\r\n");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs: other control bytes belong to the text.
QByteArrayView withoutBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Letter case is folded for A..Z only, whatever the bytes above 0x7F mean.
QByteArray lowerAscii(QByteArrayView text)
{
    QByteArray lower = text.toByteArray();
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

struct ParsedLine
{
    enum class Kind { Other, Header, Key } kind = Kind::Other;
    QByteArrayView name;
    QByteArrayView value;
};

ParsedLine parseLine(QByteArrayView text)
{
    const QByteArrayView content = withoutBlanks(text);
    if (content.startsWith('[')) {
        const qsizetype close = content.indexOf(']');
        if (close < 0)
            return {};
        return {ParsedLine::Kind::Header, content.sliced(1, close - 1), {}};
    }
    if (content.startsWith(';'))
        return {};
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return {};
    return {ParsedLine::Kind::Key, withoutBlanks(content.first(equals)),
        withoutBlanks(content.sliced(equals + 1))};
}

} // namespace

IniDocument::IniDocument()
    : m_sections(1)
{ }

IniDocument IniDocument::fromBytes(QByteArrayView bytes)
{
    IniDocument document;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            document.appendLine(bytes.sliced(start), {});
            break;
        }
        const qsizetype textEnd = newline > start && bytes[newline - 1] == '\r' ? newline - 1 : newline;
        document.appendLine(
            bytes.sliced(start, textEnd - start), bytes.sliced(textEnd, newline + 1 - textEnd));
        start = newline + 1;
    }
    return document;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray bytes;
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines) {
            bytes += line.text;
            bytes += line.end;
        }
    }
    return bytes;
}

std::optional<QByteArray> IniDocument::value(QByteArrayView section, QByteArrayView key) const
{
    const auto sectionIt = m_sectionIndex.constFind(lowerAscii(section));
    if (sectionIt == m_sectionIndex.cend())
        return std::nullopt;
    const Section &found = m_sections[*sectionIt];
    const auto keyIt = found.keys.constFind(lowerAscii(key));
    if (keyIt == found.keys.cend())
        return std::nullopt;
    const QByteArrayView text = parseLine(found.lines[*keyIt].text).value;
    return text.first(std::min(text.size(), MaxValueLength)).toByteArray();
}

QByteArray IniDocument::value(QByteArrayView section, QByteArrayView key, QByteArrayView defaultValue) const
{
    return value(section, key).value_or(defaultValue.toByteArray());
}

void IniDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    Q_ASSERT(!value.contains('\r') && !value.contains('\n'));
    const auto sectionIt = m_sectionIndex.constFind(lowerAscii(section));
    Section &target = sectionIt == m_sectionIndex.cend() ? appendSection(section) : m_sections[*sectionIt];

    const QByteArray lowerKey = lowerAscii(key);
    const auto keyIt = target.keys.constFind(lowerKey);
    if (keyIt != target.keys.cend()) {
        Line &line = target.lines[*keyIt];
        const ParsedLine parsed = parseLine(line.text);
        if (parsed.value == value)
            return;
        line.text = parsed.name.toByteArray() + '=' + value.toByteArray();
        line.end = lineEnd.toByteArray();
        return;
    }

    Line &previous = target.lines[target.lastKeyLine];
    if (previous.end.isEmpty())
        previous.end = lineEnd.toByteArray();
    const qsizetype at = target.lastKeyLine + 1;
    target.lines.insert(target.lines.begin() + at,
        Line {key.toByteArray() + '=' + value.toByteArray(), lineEnd.toByteArray()});
    target.keys.insert(lowerKey, at);
    target.lastKeyLine = at;
}

void IniDocument::appendLine(QByteArrayView text, QByteArrayView end)
{
    const ParsedLine parsed = parseLine(text);
    Line line {text.toByteArray(), end.toByteArray()};
    if (parsed.kind == ParsedLine::Kind::Header) {
        const QByteArray lowerName = lowerAscii(parsed.name);
        if (!m_sectionIndex.contains(lowerName))
            m_sectionIndex.insert(lowerName, qsizetype(m_sections.size()));
        m_sections.push_back(Section {{std::move(line)}, {}, 0});
        return;
    }
    Section &current = m_sections.back();
    current.lines.push_back(std::move(line));
    const bool inSection = m_sections.size() > 1;
    if (parsed.kind == ParsedLine::Kind::Key && inSection) {
        const qsizetype at = qsizetype(current.lines.size()) - 1;
        const QByteArray lowerName = lowerAscii(parsed.name);
        if (!current.keys.contains(lowerName))
            current.keys.insert(lowerName, at);
        current.lastKeyLine = at;
    }
}

IniDocument::Section &IniDocument::appendSection(QByteArrayView name)
{
    if (Line *last = lastLine()) {
        if (last->end.isEmpty())
            last->end = lineEnd.toByteArray();
        if (!withoutBlanks(last->text).isEmpty())
            m_sections.back().lines.push_back(Line {{}, lineEnd.toByteArray()});
    }
    appendLine('[' + name.toByteArray() + ']', lineEnd);
    return m_sections.back();
}

IniDocument::Line *IniDocument::lastLine()
{
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) {
        if (!section->lines.empty())
            return &section->lines.back();
    }
    return nullptr;
}
