#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>
#include <vector>

// An initialisation file held in memory as its bytes, so that it can be
// written back with every line the program does not change kept byte for
// byte: comments, blank lines, unknown sections and keys, their order and
// their line ends.
//
// The form read:
// - Lines end in CR LF or in LF alone; the last line may have no end.
// - A line whose first non-blank character is '[' and that holds a ']' starts
//   a section. Its name is the text between the '[' and the first ']'
//   without the blanks around it, so "[ 7 ]" is the section "7", as a hand
//   edit may leave it; blanks inside the name are kept. The header line is
//   written back as it was. A '[' line without ']' is kept but starts
//   nothing.
// - A line whose first non-blank character is ';' is a comment.
// - Any other line with an '=' is a key: the name is the text before the
//   first '=', the value the text after it, each without the blanks (spaces
//   and tabs) around it. Quotes are part of the value.
// - Keys before the first section belong to no section and are never found.
// - Section and key names match without regard to ASCII letter case, and a
//   section name asked for is taken without the blanks around it too.
// - When a section name or a key name occurs more than once, the first one is
//   the one read and written; later ones are kept as they are and never seen,
//   also for a key that the first section of the name lacks.
//
// Memory: the file's bytes, and an offset for each header and for each key
// line of the file (fewer once repeated names are dropped), plus what
// setValue wrote. However the lines are made, that is a few times the size of
// the file at most.
//
// The document works on bytes; what they encode is the caller's business.
class IniDocument
{
public:
    // No line at all, as for a missing file.
    IniDocument() = default;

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
    // A key line that setValue added.
    struct AddedKey
    {
        QByteArray name; // as setValue was given it
        QByteArray text; // the line, without its end
    };

    // The lines setValue added to one section: after the last key line of a
    // section of the file, or as a section of their own at the end.
    struct Addition
    {
        qsizetype section = -1; // where the header of the file's section starts; -1 for a new one
        qsizetype at = 0; // where in m_bytes the lines go, for a section of the file
        QByteArray header; // the header line of a new section
        bool blankBefore = false; // a blank line before that header
        std::vector<AddedKey> keys;
    };

    // A section: of the file (where its header starts), an addition, or both.
    struct SectionPlace
    {
        qsizetype section = -1;
        qsizetype addition = -1;
    };

    // A key line: of the file (where it starts), or one setValue added.
    struct KeyPlace
    {
        qsizetype line = -1;
        qsizetype addition = -1;
        qsizetype key = -1;
    };

    void index();
    void indexSections();
    void indexKeys();
    QByteArrayView headerName(qsizetype header) const;
    QByteArrayView keyName(qsizetype line) const;
    qsizetype sectionEnd(qsizetype header) const;
    std::optional<qsizetype> fileSection(QByteArrayView name) const;
    qsizetype lastLineStart() const;

    std::optional<SectionPlace> findSection(QByteArrayView name) const;
    std::optional<KeyPlace> findKey(const SectionPlace &section, QByteArrayView name) const;
    QByteArrayView keyText(const KeyPlace &key) const;
    qsizetype addTo(qsizetype section);
    SectionPlace appendSection(QByteArrayView name);
    bool endsInAFilledLine() const;
    void endTheFile();

    QByteArray m_bytes; // the file as read; what setValue changes is kept apart
    std::vector<qsizetype> m_headers; // where each header line starts, in file order
    std::vector<qsizetype> m_sections; // where the first header of each name starts, by name
    // Where the first key line of each name starts in those sections, by
    // section and then by name.
    std::vector<qsizetype> m_keys;
    QHash<qsizetype, QByteArray> m_rewritten; // the new text of a key line of the file, by where it starts
    std::vector<Addition> m_additions;
    bool m_endAdded = false; // the file's last line, which has no end, gets CR LF
};
