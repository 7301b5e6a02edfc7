/*
 * Keeps an INI-style document as its raw bytes plus offset indexes, so that reads find sections
 * and keys by binary search and writes change only what they touch. index scans the lines twice,
 * sorts header offsets to pick the first section of each name, and sorts key offsets by name
 * within each such section. setValue never edits m_bytes: it records replaced lines in m_rewritten
 * and new keys or sections in m_additions, and toBytes merges these into a copy of the original
 * bytes in file order. Names compare with blanks trimmed and ASCII letter case folded.
 */
#include "IniDocument.h"

#include <algorithm>
#include <iterator>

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
unsigned char foldedByte(char c)
{
    // Example: 'N' becomes 'n' and 0xC4 stays 0xC4, so "Name" matches "NAME", but accented
    // capitals never match their small forms.
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Orders names as their folded bytes do.
int compareNames(QByteArrayView a, QByteArrayView b)
{
    // When one name is a prefix of the other, the shorter sorts first: "Nam" comes before "Name".
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const unsigned char x = foldedByte(a[i]);
        const unsigned char y = foldedByte(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && compareNames(a, b) == 0;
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
    // Text after the first ']' is ignored, and the name between the brackets is trimmed: "[ 7 ] x"
    // names "7".
    if (content.startsWith('[')) {
        const qsizetype close = content.indexOf(']');
        if (close < 0)
            return {};
        return {ParsedLine::Kind::Header, withoutBlanks(content.sliced(1, close - 1)), {}};
    }
    // A line starting with ';' is a comment even when it holds '='.
    if (content.startsWith(';'))
        return {};
    // The split is at the first '=', so a value may contain '=': "a=b=c" is key "a" with value
    // "b=c".
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return {};
    return {ParsedLine::Kind::Key, withoutBlanks(content.first(equals)),
        withoutBlanks(content.sliced(equals + 1))};
}

struct Line
{
    QByteArrayView text; // without its end
    qsizetype next; // where the next line starts
};

Line lineAt(QByteArrayView bytes, qsizetype start)
{
    const qsizetype newline = bytes.indexOf('\n', start);
    if (newline < 0)
        return {bytes.sliced(start), bytes.size()};
    // The check newline > start keeps an empty first line from reading the byte at index -1; only
    // one '\r' right before the '\n' is removed.
    const qsizetype textEnd = newline > start && bytes[newline - 1] == '\r' ? newline - 1 : newline;
    return {bytes.sliced(start, textEnd - start), newline + 1};
}

// Everything the document writes ends in CR LF.
void writeLine(QByteArray &bytes, QByteArrayView text)
{
    bytes += text;
    bytes += lineEnd;
}

template<typename Visit> void forEachLine(QByteArrayView bytes, Visit visit)
{
    // start always moves forward, to just past a '\n' or to the end, so the loop ends; an empty
    // document visits no line.
    for (qsizetype start = 0; start < bytes.size();) {
        const Line line = lineAt(bytes, start);
        visit(start, parseLine(line.text).kind);
        start = line.next;
    }
}

} // namespace

IniDocument IniDocument::fromBytes(QByteArrayView bytes)
{
    IniDocument document;
    // Every index is an offset into this copy, and setValue never changes it, so those offsets
    // stay valid.
    document.m_bytes = bytes.toByteArray();
    document.index();
    return document;
}

// Counted first, so that each list is made once at its final size: a
// damaged file of many short lines must not cost many times its size.
void IniDocument::index()
{
    qsizetype headers = 0;
    qsizetype keys = 0;
    forEachLine(m_bytes, [&](qsizetype, ParsedLine::Kind kind) {
        headers += kind == ParsedLine::Kind::Header;
        // Keys before the first header belong to no section and are neither counted nor kept.
        keys += kind == ParsedLine::Kind::Key && headers > 0;
    });
    m_headers.reserve(headers);
    m_keys.reserve(keys);
    qsizetype previousKey = -1;
    forEachLine(m_bytes, [&](qsizetype start, ParsedLine::Kind kind) {
        if (kind == ParsedLine::Kind::Header) {
            m_headers.push_back(start);
            previousKey = -1;
        } else if (kind == ParsedLine::Kind::Key && !m_headers.empty()) {
            // A key of the same name as the key before is a later one:
            // dropped here, it costs neither memory nor time to sort.
            if (previousKey < 0 || !sameName(keyName(previousKey), keyName(start)))
                m_keys.push_back(start);
            // previousKey follows every key line, kept or not, so "a", "a", "a" keeps only the
            // first; duplicates that are not adjacent are left for indexKeys.
            previousKey = start;
        }
    });
    // indexSections must run first, because indexKeys calls fileSection, which searches
    // m_sections.
    indexSections();
    indexKeys();
}

// The first header of each name goes into m_sections, by name; m_headers
// is sorted by name for that, in place, and then put back in file order.
void IniDocument::indexSections()
{
    // Ties in name are ordered by offset, so the first header of each name in the file leads its
    // run and unique_copy keeps that header.
    std::sort(m_headers.begin(), m_headers.end(), [this](qsizetype a, qsizetype b) {
        const int order = compareNames(headerName(a), headerName(b));
        return order != 0 ? order < 0 : a < b;
    });
    const auto same = [this](qsizetype a, qsizetype b) { return sameName(headerName(a), headerName(b)); };
    std::size_t names = 0;
    for (std::size_t i = 0; i < m_headers.size(); ++i)
        names += i == 0 || !same(m_headers[i - 1], m_headers[i]);
    m_sections.reserve(names);
    std::unique_copy(m_headers.begin(), m_headers.end(), std::back_inserter(m_sections), same);
    // Back in file order, m_headers serves sectionEnd's upper_bound and the forward walk in
    // indexKeys.
    std::sort(m_headers.begin(), m_headers.end());
}

// Keeps the first key line of each name in the first section of each name,
// sorted by name within its section; m_keys holds the key lines in file
// order before.
void IniDocument::indexKeys()
{
    // kept marks the end of the keys retained so far and key marks the start of the current
    // section's keys; both move forward through m_keys together with m_headers.
    auto kept = m_keys.begin();
    auto key = m_keys.begin();
    for (const qsizetype header : m_headers) {
        const qsizetype end = sectionEnd(header);
        // The keys are in file order, so this section's keys run up to the first line at or past
        // the next header.
        const auto last = std::find_if(key, m_keys.end(), [end](qsizetype line) { return line >= end; });
        // Only the first section of a name is ever found, so later sections of a repeated name
        // keep none of their keys.
        if (fileSection(headerName(header)) == header) {
            std::sort(key, last, [this](qsizetype a, qsizetype b) {
                const int order = compareNames(keyName(a), keyName(b));
                return order != 0 ? order < 0 : a < b;
            });
            const auto unique = std::unique(
                key, last, [this](qsizetype a, qsizetype b) { return sameName(keyName(a), keyName(b)); });
            // While nothing has been dropped, the retained keys are already in place and their end
            // is simply unique; after that, each section's survivors are moved down behind the
            // earlier ones.
            kept = kept == key ? unique : std::copy(key, unique, kept);
        }
        key = last;
    }
    m_keys.erase(kept, m_keys.end());
}

QByteArrayView IniDocument::headerName(qsizetype header) const
{
    const qsizetype open = m_bytes.indexOf('[', header);
    return withoutBlanks(QByteArrayView(m_bytes).sliced(open + 1, m_bytes.indexOf(']', open) - open - 1));
}

QByteArrayView IniDocument::keyName(qsizetype line) const
{
    return withoutBlanks(QByteArrayView(m_bytes).sliced(line, m_bytes.indexOf('=', line) - line));
}

// Where the next header starts, or the end of the file.
qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    const auto next = std::upper_bound(m_headers.begin(), m_headers.end(), header);
    return next != m_headers.end() ? *next : m_bytes.size();
}

// The header of the first section of that name in the file.
std::optional<qsizetype> IniDocument::fileSection(QByteArrayView name) const
{
    const auto found = std::lower_bound(
        m_sections.begin(), m_sections.end(), name, [this](qsizetype header, QByteArrayView wanted) {
            return compareNames(headerName(header), wanted) < 0;
        });
    if (found == m_sections.end() || !sameName(headerName(*found), name))
        return std::nullopt;
    return *found;
}

qsizetype IniDocument::lastLineStart() const
{
    const QByteArrayView bytes(m_bytes);
    // A final '\n' is set aside so that it does not start an empty last line: for "a\nb\n" the
    // result is 2.
    return bytes.first(bytes.endsWith('\n') ? bytes.size() - 1 : bytes.size()).lastIndexOf('\n') + 1;
}

QByteArray IniDocument::toBytes() const
{
    // The offsets are sorted so that they can be merged with the insertions in a single pass in
    // file order.
    std::vector<qsizetype> rewritten(m_rewritten.keyBegin(), m_rewritten.keyEnd());
    std::sort(rewritten.begin(), rewritten.end());
    std::vector<const Addition *> inserted;
    qsizetype added = 0;
    for (const Addition &addition : m_additions) {
        if (addition.section >= 0)
            inserted.push_back(&addition);
        // added is only a size to reserve, so every addition is counted as having a header and two
        // line ends, whether it has them or not.
        added += addition.header.size() + 2 * lineEnd.size();
        for (const AddedKey &key : addition.keys)
            added += key.text.size() + lineEnd.size();
    }
    std::sort(
        inserted.begin(), inserted.end(), [](const Addition *a, const Addition *b) { return a->at < b->at; });
    for (const QByteArray &text : m_rewritten)
        added += text.size() + lineEnd.size();

    QByteArray bytes;
    bytes.reserve(m_bytes.size() + added + lineEnd.size());
    qsizetype copied = 0;
    // ended tells whether the original's last line already has its line end. It is treated as
    // ended when no line end was asked for, or when that line is rewritten, because writeLine ends
    // the line.
    bool ended = !m_endAdded || m_rewritten.contains(lastLineStart());
    const auto copyTo = [&](qsizetype end) {
        bytes += QByteArrayView(m_bytes).sliced(copied, end - copied);
        copied = end;
        // The missing line end goes in as soon as the copy reaches the end of the original bytes,
        // before anything is written after them.
        if (copied == m_bytes.size() && !ended) {
            bytes += lineEnd;
            ended = true;
        }
    };
    const auto writeKeys = [&bytes](const Addition &addition) {
        for (const AddedKey &key : addition.keys)
            writeLine(bytes, key.text);
    };
    auto line = rewritten.begin();
    auto insertion = inserted.begin();
    while (line != rewritten.end() || insertion != inserted.end()) {
        if (insertion != inserted.end() && (line == rewritten.end() || (*insertion)->at <= *line)) {
            copyTo((*insertion)->at);
            writeKeys(**insertion++);
        } else {
            copyTo(*line);
            writeLine(bytes, m_rewritten.value(*line));
            copied = lineAt(m_bytes, *line++).next;
        }
    }
    // New sections follow all the original bytes, in the order they were added.
    copyTo(m_bytes.size());
    for (const Addition &addition : m_additions) {
        if (addition.section >= 0)
            continue;
        if (addition.blankBefore)
            bytes += lineEnd;
        writeLine(bytes, addition.header);
        writeKeys(addition);
    }
    return bytes;
}

std::optional<QByteArray> IniDocument::value(QByteArrayView section, QByteArrayView key) const
{
    const std::optional<SectionPlace> sectionPlace = findSection(section);
    if (!sectionPlace)
        return std::nullopt;
    const std::optional<KeyPlace> keyPlace = findKey(*sectionPlace, key);
    if (!keyPlace)
        return std::nullopt;
    const QByteArrayView text = parseLine(keyText(*keyPlace)).value;
    return text.first(std::min(text.size(), MaxValueLength)).toByteArray();
}

QByteArray IniDocument::value(QByteArrayView section, QByteArrayView key, QByteArrayView defaultValue) const
{
    return value(section, key).value_or(defaultValue.toByteArray());
}

void IniDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    // A line break in a value would split its line and change how the document reads back.
    Q_ASSERT(!value.contains('\r') && !value.contains('\n'));
    const std::optional<SectionPlace> existing = findSection(section);
    const SectionPlace target = existing ? *existing : appendSection(section);

    if (const std::optional<KeyPlace> found = findKey(target, key)) {
        const ParsedLine parsed = parseLine(keyText(*found));
        // An unchanged value records nothing, so the line keeps its own spelling and spacing.
        if (parsed.value == value)
            return;
        // The name keeps the document's spelling: setting "name" on the line "Name = x" writes
        // "Name=y", which drops the blanks around '='.
        QByteArray text = parsed.name.toByteArray() + '=' + value.toByteArray();
        if (found->line >= 0)
            m_rewritten.insert(found->line, std::move(text));
        else
            m_additions[std::size_t(found->addition)].keys[std::size_t(found->key)].text = std::move(text);
        return;
    }

    // A file section gets a single Addition from addTo, and findSection returns it for the
    // section's later new keys.
    const qsizetype addition = target.addition >= 0 ? target.addition : addTo(target.section);
    m_additions[std::size_t(addition)].keys.push_back(
        AddedKey {key.toByteArray(), key.toByteArray() + '=' + value.toByteArray()});
}

std::optional<IniDocument::SectionPlace> IniDocument::findSection(QByteArrayView name) const
{
    // The index holds names trimmed by parseLine, so the asked name is trimmed too: " 7 " finds
    // "[7]".
    name = withoutBlanks(name);
    if (const std::optional<qsizetype> header = fileSection(name)) {
        const auto addition = std::find_if(m_additions.begin(), m_additions.end(),
            [header](const Addition &added) { return added.section == *header; });
        return SectionPlace {*header, addition == m_additions.end() ? -1 : addition - m_additions.begin()};
    }
    for (std::size_t addition = 0; addition < m_additions.size(); ++addition) {
        const Addition &added = m_additions[addition];
        if (added.section < 0 && sameName(parseLine(added.header).name, name))
            return SectionPlace {-1, qsizetype(addition)};
    }
    return std::nullopt;
}

std::optional<IniDocument::KeyPlace> IniDocument::findKey(
    const SectionPlace &section, QByteArrayView name) const
{
    if (section.section >= 0) {
        const qsizetype start = section.section;
        const qsizetype end = sectionEnd(start);
        // m_keys is grouped by section in the file order of the sections and sorted by name inside
        // each group, so two partition points bound this section's keys.
        const auto first = std::partition_point(
            m_keys.begin(), m_keys.end(), [start](qsizetype line) { return line < start; });
        const auto last =
            std::partition_point(first, m_keys.end(), [end](qsizetype line) { return line < end; });
        const auto found = std::lower_bound(first, last, name, [this](qsizetype line, QByteArrayView wanted) {
            return compareNames(keyName(line), wanted) < 0;
        });
        if (found != last && sameName(keyName(*found), name))
            return KeyPlace {*found, -1, -1};
    }
    if (section.addition < 0)
        return std::nullopt;
    const std::vector<AddedKey> &keys = m_additions[std::size_t(section.addition)].keys;
    const auto found = std::find_if(
        keys.begin(), keys.end(), [name](const AddedKey &key) { return sameName(key.name, name); });
    if (found == keys.end())
        return std::nullopt;
    return KeyPlace {-1, section.addition, found - keys.begin()};
}

QByteArrayView IniDocument::keyText(const KeyPlace &key) const
{
    if (key.line < 0)
        return m_additions[std::size_t(key.addition)].keys[std::size_t(key.key)].text;
    const auto rewritten = m_rewritten.constFind(key.line);
    // A rewritten line shows its new text, so value and setValue both see the latest value.
    return rewritten != m_rewritten.cend() ? QByteArrayView(*rewritten) : lineAt(m_bytes, key.line).text;
}

// The place for keys added to a section of the file: after its last key
// line, or after its header when it has none.
qsizetype IniDocument::addTo(qsizetype section)
{
    const qsizetype end = sectionEnd(section);
    Line line = lineAt(m_bytes, section);
    qsizetype at = line.next;
    // Only key lines move the insertion place, so added keys follow the last key rather than any
    // trailing blank lines or comments.
    while (line.next < end) {
        const qsizetype start = line.next;
        line = lineAt(m_bytes, start);
        if (parseLine(line.text).kind == ParsedLine::Kind::Key)
            at = line.next;
    }
    // Inserting at the very end needs the last line to be ended first, or the new key would join
    // that line.
    if (at == m_bytes.size())
        endTheFile();
    m_additions.push_back(Addition {section, at, {}, false, {}});
    return qsizetype(m_additions.size()) - 1;
}

IniDocument::SectionPlace IniDocument::appendSection(QByteArrayView name)
{
    // This is taken before endTheFile runs and before the new section exists, since that section
    // would itself count as a filled line.
    const bool blankBefore = endsInAFilledLine();
    endTheFile();
    // A new section has no place in the file, because toBytes writes it after all other bytes, so
    // its at stays 0.
    m_additions.push_back(Addition {-1, 0, '[' + name.toByteArray() + ']', blankBefore, {}});
    return SectionPlace {-1, qsizetype(m_additions.size()) - 1};
}

// Whether the last line so far holds more than blanks.
bool IniDocument::endsInAFilledLine() const
{
    for (const Addition &addition : m_additions) {
        // A new section, or keys after the file's last line.
        if (addition.section < 0 || (addition.at == m_bytes.size() && !addition.keys.empty()))
            return true;
    }
    if (m_bytes.isEmpty())
        return false;
    const qsizetype last = lastLineStart();
    return m_rewritten.contains(last) || !withoutBlanks(lineAt(m_bytes, last).text).isEmpty();
}

// Lines are about to follow the file's last line, which must then end.
void IniDocument::endTheFile()
{
    // Only a non-empty file that lacks a final '\n' needs this; toBytes then adds a single CR LF
    // after the original bytes.
    if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n'))
        m_endAdded = true;
}
