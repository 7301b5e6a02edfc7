#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A string of at most Capacity single-byte characters. Longer values are cut
// to their first Capacity characters when stored, which is how names and
// symbols have always been kept, and what corrections files rely on.
template<std::size_t Capacity> class FixedString
{
public:
    static constexpr std::size_t capacity = Capacity;

    constexpr FixedString() = default;
    constexpr FixedString(std::string_view text) { assign(text); }

    constexpr FixedString &operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }

    constexpr std::string_view view() const { return {m_chars.data(), m_length}; }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    constexpr std::size_t size() const { return m_length; }
    constexpr bool empty() const { return m_length == 0; }

    friend constexpr bool operator==(const FixedString &a, const FixedString &b)
    {
        return a.view() == b.view();
    }

private:
    constexpr void assign(std::string_view text)
    {
        m_length = std::min(text.size(), Capacity);
        std::copy_n(text.begin(), m_length, m_chars.begin());
    }

    std::array<char, Capacity> m_chars {};
    std::size_t m_length = 0;
};
