#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>
#include <vector>

// An initialisation file held in memory as its lines, so that it can be
// written back with every line the program does not change kept byte for
// byte: comments, blank lines, unknown sections and keys, their order and
// their line ends.
//
// The form read:
// - Lines end in CR LF or in LF alone; the last line may have no end.
// - A line whose first non-blank character is '[' and that holds a ']' starts
//   a section. Its name is everything between the '[' and the first ']',
//   blanks included, so "[ 7 ]" is not the section "7". A '[' line without
//   ']' is kept but starts nothing.
// - A line whose first non-blank character is ';' is a comment.
// - Any other line with an '=' is a key: the name is the text before the
//   first '=', the value the text after it, each without the blanks (spaces
//   and tabs) around it. Quotes are part of the value.
// - Keys before the first section belong to no section and are never found.
// - Section and key names match without regard to ASCII letter case.
// - When a section name or a key name occurs more than once, the first one is
//   the one read and written; later ones are kept as they are and never seen.
//
// The document works on bytes; what they encode is the caller's business.
class IniDocument
{
public:
    // No line at all, as for a missing file.
    IniDocument();

    static IniDocument fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    // The first MaxValueLength bytes of the key's value, or std::nullopt when
    // the section or the key is missing.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    QByteArray value(QByteArrayView section, QByteArrayView key, QByteArrayView defaultValue) const;

    // Replaces the value of an existing key in place (the line keeps its own
    // spelling of the key and gets a CR LF end; a line whose value is already
    // this one is not touched), or adds "key=value" after the last key line of
    // the section, or appends the section, after a blank line, at the end.
    // Everything written ends in CR LF. value must hold no CR and no LF.
    void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    static constexpr qsizetype MaxValueLength = 2047;

private:
    struct Line
    {
        QByteArray text; // without its end
        QByteArray end; // "\r\n", "\n", or empty for a last line without end
    };

    struct Section
    {
        std::vector<Line> lines; // the header line first, except for the lines before any header
        QHash<QByteArray, qsizetype> keys; // lower-case name -> line, first occurrence only
        qsizetype lastKeyLine = 0; // where a new key goes after; the header when there is no key
    };

    void appendLine(QByteArrayView text, QByteArrayView end);
    Section &appendSection(QByteArrayView name);
    Line *lastLine();

    std::vector<Section> m_sections; // the first holds the lines before any header
    QHash<QByteArray, qsizetype> m_sectionIndex; // lower-case name -> first section of that name
};
