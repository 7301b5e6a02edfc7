/*
 * Keeps one record per element, holding its name, symbol and selected flag, addressed by atomic
 * number from 1. The built-in array supplies the starting values. It stays the reference for
 * restoring names, symbols or the default selection, and for checking whether the current
 * selection is the default. The record accessors and builtInAt() share one mapping, index minus
 * one, guarded by an assert on the range.
 */
#include "ElementTable.h"

#include <algorithm>
#include <cassert>

namespace {

// One row of the built-in table: the element's symbol, its name and whether it starts selected.
struct BuiltInElement
{
    std::string_view symbol;
    std::string_view name;
    bool selected;
};

// clang-format off
constexpr std::array<BuiltInElement, ElementCount> builtIn {{
    {"H", "Hydrogen", true},      {"He", "Helium", true},        {"Li", "Lithium", true},
    {"Be", "Beryllium", true},    {"B", "Boron", true},          {"C", "Carbon", true},
    {"N", "Nitrogen", true},      {"O", "Oxygen", true},         {"F", "Fluorine", true},
    {"Ne", "Neon", true},         {"Na", "Sodium", true},        {"Mg", "Magnesium", true},
    {"Al", "Aluminium", true},    {"Si", "Silicon", true},       {"P", "Phosphorus", true},
    {"S", "Sulfur", true},        {"Cl", "Chlorine", true},      {"Ar", "Argon", true},
    {"K", "Potassium", true},     {"Ca", "Calcium", true},       {"Sc", "Scandium", false},
    {"Ti", "Titanium", false},    {"V", "Vanadium", false},      {"Cr", "Chromium", false},
    {"Mn", "Manganese", false},   {"Fe", "Iron", true},          {"Co", "Cobalt", true},
    {"Ni", "Nickel", true},       {"Cu", "Copper", true},        {"Zn", "Zinc", true},
    {"Ga", "Gallium", false},     {"Ge", "Germanium", false},    {"As", "Arsenic", false},
    {"Se", "Selenium", false},    {"Br", "Bromine", true},       {"Kr", "Krypton", true},
    {"Rb", "Rubidium", false},    {"Sr", "Strontium", false},    {"Y", "Yttrium", false},
    {"Zr", "Zirconium", false},   {"Nb", "Niobium", false},      {"Mo", "Molybdenum", false},
    {"Tc", "Technetium", false},  {"Ru", "Ruthenium", false},    {"Rh", "Rhodium", false},
    {"Pd", "Palladium", false},   {"Ag", "Silver", true},        {"Cd", "Cadmium", false},
    {"In", "Indium", false},      {"Sn", "Tin", true},           {"Sb", "Antimony", false},
    {"Te", "Tellurium", false},   {"I", "Iodine", true},         {"Xe", "Xenon", false},
    {"Cs", "Caesium", false},     {"Ba", "Barium", false},       {"La", "Lanthanum", false},
    {"Ce", "Cerium", false},      {"Pr", "Praseodymium", false}, {"Nd", "Neodymium", false},
    {"Pm", "Promethium", false},  {"Sm", "Samarium", false},     {"Eu", "Europium", false},
    {"Gd", "Gadolinium", false},  {"Tb", "Terbium", false},      {"Dy", "Dysprosium", false},
    {"Ho", "Holmium", false},     {"Er", "Erbium", false},       {"Tm", "Thulium", false},
    {"Yb", "Ytterbium", false},   {"Lu", "Lutetium", false},     {"Hf", "Hafnium", false},
    {"Ta", "Tantalum", false},     {"W", "Tungsten", false},      {"Re", "Rhenium", false},
    {"Os", "Osmium", false},      {"Ir", "Iridium", false},      {"Pt", "Platinum", false},
    {"Au", "Gold", true},         {"Hg", "Mercury", true},       {"Tl", "Thallium", false},
    {"Pb", "Lead", true},         {"Bi", "Bismuth", false},      {"Po", "Polonium", false},
    {"At", "Astatine", false},    {"Rn", "Radon", false},        {"Fr", "Francium", false},
    {"Ra", "Radium", false},      {"Ac", "Actinium", false},     {"Th", "Thorium", false},
    {"Pa", "Protactinium", false},{"U", "Uranium", false},       {"Np", "Neptunium", false},
    {"Pu", "Plutonium", false},   {"Am", "Americium", false},    {"Cm", "Curium", false},
    {"Bk", "Berkelium", false},   {"Cf", "Californium", false},  {"Es", "Einsteinium", false},
    {"Fm", "Fermium", false},     {"Md", "Mendelevium", false},  {"No", "Nobelium", false},
    {"Lr", "Lawrencium", false},  {"Rf", "Rutherfordium", false},{"Db", "Dubnium", false},
    {"Sg", "Seaborgium", false},  {"Bh", "Bohrium", false},      {"Hs", "Hassium", false},
    {"Mt", "Meitnerium", false},  {"Ds", "Darmstadtium", false}, {"Rg", "Roentgenium", false},
    {"Cn", "Copernicium", false}, {"Nh", "Nihonium", false},     {"Fl", "Flerovium", false},
    {"Mc", "Moscovium", false},   {"Lv", "Livermorium", false},  {"Ts", "Tennessine", false},
    {"Og", "Oganesson", false},
}};
// clang-format on

const BuiltInElement &builtInAt(int index)
{
    // Atomic number 1 maps to entry 0. The range check is an assert, so it is absent in NDEBUG
    // builds.
    assert(ElementTable::isValidIndex(index));
    return builtIn[static_cast<std::size_t>(index - 1)];
}

} // namespace

// Starts from the built-in values, so a new table always has the default names and selection.
ElementTable::ElementTable()
{
    InitElementTable();
}

void ElementTable::InitElementTable()
{
    // Overwrites every record, selection included, so calling it again discards all edits.
    for (int index = 1; index <= ElementCount; ++index) {
        const BuiltInElement &element = builtInAt(index);
        (*this)[index] = ElementRecord {element.name, element.symbol, element.selected};
    }
}

// Both overloads share the mapping; the non-const one lets callers edit Name, Symbol and Selected
// in place.
const ElementRecord &ElementTable::operator[](int index) const
{
    assert(isValidIndex(index));
    // Atomic number n lives at m_records[n - 1]: Hydrogen, 1, sits at 0.
    return m_records[static_cast<std::size_t>(index - 1)];
}

ElementRecord &ElementTable::operator[](int index)
{
    assert(isValidIndex(index));
    return m_records[static_cast<std::size_t>(index - 1)];
}

int ElementTable::selectedCount() const
{
    // Counts over all records, so the result lies in 0..ElementCount.
    return static_cast<int>(std::count_if(
        m_records.begin(), m_records.end(), [](const ElementRecord &record) { return record.Selected; }));
}

void ElementTable::restoreBuiltInNames()
{
    // Replaces names and symbols only; the Selected flags are kept.
    for (int index = 1; index <= ElementCount; ++index) {
        (*this)[index].Name = builtInName(index);
        (*this)[index].Symbol = builtInSymbol(index);
    }
}

void ElementTable::restoreDefaultSelection()
{
    // Resets only the Selected flags, keeping any edited names and symbols.
    for (int index = 1; index <= ElementCount; ++index)
        (*this)[index].Selected = isSelectedByDefault(index);
}

bool ElementTable::hasDefaultSelection() const
{
    for (int index = 1; index <= ElementCount; ++index) {
        // Returns false at the first difference. It returns true only when every flag matches, so
        // a table with the same number of selected elements but different ones is not the default.
        if ((*this)[index].Selected != isSelectedByDefault(index))
            return false;
    }
    return true;
}

std::string_view ElementTable::builtInName(int index)
{
    // Reads the built-in table, never the current records, so it still gives the original text
    // after a name has been edited.
    return builtInAt(index).name;
}

std::string_view ElementTable::builtInSymbol(int index)
{
    // Like builtInName, this ignores any edit to the record's symbol.
    return builtInAt(index).symbol;
}

bool ElementTable::isSelectedByDefault(int index)
{
    // The built-in starting choice, which restoreDefaultSelection and hasDefaultSelection compare
    // against.
    return builtInAt(index).selected;
}
