#pragma once

#include "FixedString.h"

#include <array>

inline constexpr int ElementCount = 118;
inline constexpr std::size_t NameCapacity = 13;
inline constexpr std::size_t SymbolCapacity = 3;

struct ElementRecord
{
    FixedString<NameCapacity> Name;
    FixedString<SymbolCapacity> Symbol;
    bool Selected = false;

    friend bool operator==(const ElementRecord &, const ElementRecord &) = default;
};

// The 118 elements, indexed by atomic number 1..118. The selection flags are
// the set of elements a question may ask.
class ElementTable
{
public:
    // Starts out as InitElementTable leaves it.
    ElementTable();

    // Built-in names and symbols, and the default selection.
    void InitElementTable();

    static constexpr bool isValidIndex(int index) { return index >= 1 && index <= ElementCount; }

    // index must be valid.
    const ElementRecord &operator[](int index) const;
    ElementRecord &operator[](int index);

    int selectedCount() const;
    // Built-in names and symbols again; the selection stays.
    void restoreBuiltInNames();
    // Selects exactly the built-in default elements; names and symbols stay.
    void restoreDefaultSelection();
    // Whether exactly the built-in default elements are selected.
    bool hasDefaultSelection() const;

    // Built-in content, for callers that need it without a table.
    static std::string_view builtInName(int index);
    static std::string_view builtInSymbol(int index);
    static bool isSelectedByDefault(int index);

private:
    std::array<ElementRecord, ElementCount> m_records;
};
