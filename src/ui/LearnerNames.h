#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The learners of a results history: each name once, names that differ only
// in the case of A to Z being one learner, in the spelling of the first
// practice taken, in the order the results view's Name column sorts them. A
// history of a million practices may hold nearly as many names, so they are
// kept packed, a few bytes each, and gathered by sorting their folded bytes
// once rather than by comparing each name with every other.
class LearnerNames
{
public:
    // The learners among `count` names, oldest first, each in the spelling
    // of its earliest: nameAt(i) is the i-th, read as often as needed while
    // this runs. Empty names are nobody's.
    static LearnerNames gather(std::size_t count, const std::function<std::string_view(std::size_t)> &nameAt);

    std::size_t size() const { return m_starts.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t index) const
    {
        return std::string_view(m_bytes).substr(m_starts[index], m_starts[index + 1] - m_starts[index]);
    }
    // Where the learner of that name is, A to Z matching a to z.
    std::optional<std::size_t> find(std::string_view name) const;

private:
    std::string m_bytes; // Windows-1252, one name after the other
    std::vector<std::uint32_t> m_starts {0}; // name i is [m_starts[i], m_starts[i + 1])
};
