#include "LearnerNames.h"

#include "TextCompare.h"

#include <algorithm>
#include <tuple>

namespace {

unsigned char folded(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// A name, its length and the first eight of its folded bytes, by which most
// names sort without looking further: names of up to eight bytes are the
// same learner exactly when both agree.
struct Key
{
    std::uint64_t prefix;
    std::uint32_t index;
    std::uint32_t length;
};

// The first eight folded bytes, the first the highest, zeros past the end:
// two of these order two names as compareIgnoringAsciiCase does, or are equal.
std::uint64_t foldedPrefix(std::string_view name)
{
    std::uint64_t prefix = 0;
    for (std::size_t index = 0; index < 8; ++index)
        prefix = (prefix << 8) | (index < name.size() ? folded(name[index]) : 0);
    return prefix;
}

// By prefix, then among equal prefixes by length, then the earliest taken
// first: an order of whole numbers only, which sorts a million names in
// place without chasing any name's bytes.
bool keyBefore(const Key &a, const Key &b)
{
    return std::tie(a.prefix, a.length, a.index) < std::tie(b.prefix, b.length, b.index);
}

} // namespace

LearnerNames LearnerNames::gather(
    std::size_t count, const std::function<std::string_view(std::size_t)> &nameAt)
{
    std::vector<Key> keys;
    keys.reserve(count);
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string_view name = nameAt(index);
        if (!name.empty()) {
            keys.push_back(Key {foldedPrefix(name), static_cast<std::uint32_t>(index),
                static_cast<std::uint32_t>(name.size())});
            bytes += name.size();
        }
    }
    std::sort(keys.begin(), keys.end(), keyBefore);
    const auto nameOf = [&nameAt](const Key &key) { return nameAt(key.index); };
    const auto before = [&nameOf](const Key &a, const Key &b) {
        return compareIgnoringAsciiCase(nameOf(a), nameOf(b)) < 0;
    };
    LearnerNames names;
    // Room for every name taken: only what is written is ever touched.
    names.m_bytes.reserve(bytes);
    names.m_starts.reserve(keys.size() + 1);
    const auto add = [&names, &nameOf](const Key &key) {
        names.m_bytes.append(nameOf(key));
        names.m_starts.push_back(static_cast<std::uint32_t>(names.m_bytes.size()));
    };
    for (auto run = keys.begin(); run != keys.end();) {
        const auto end =
            std::find_if(run, keys.end(), [run](const Key &key) { return key.prefix != run->prefix; });
        if (std::all_of(run, end, [](const Key &key) { return key.length <= 8; })) {
            // Sorted by length already; the earliest taken of each first.
            for (auto key = run; key != end; ++key) {
                if (key == run || key->length != (key - 1)->length)
                    add(*key);
            }
        } else {
            // Longer names may differ after the same eight bytes.
            std::stable_sort(run, end, before);
            for (auto key = run; key != end; ++key) {
                if (key == run || before(*(key - 1), *key))
                    add(*key);
            }
        }
        run = end;
    }
    return names;
}

std::optional<std::size_t> LearnerNames::find(std::string_view name) const
{
    std::size_t low = 0;
    std::size_t high = size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = compareIgnoringAsciiCase((*this)[middle], name);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}
