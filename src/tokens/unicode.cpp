/*
 * Classifies characters and rewrites text into NFC, using binary searches over the sorted tables
 * of the included .inc file. to_nfc runs in four steps: decode the UTF-8 and decompose each
 * character, sort combining marks by class, join marks to their starters where a composite exists,
 * and encode the result. The order matters, since the blocking test in the joining step relies on
 * marks already being sorted. No state is kept between calls.
 */
#include "tokens/unicode.hpp"

#include <cstdint>

#include "support/optional.hpp"
#include "support/text.hpp"
namespace morv::tokens {
namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

struct CombiningClassRange {
  char32_t first;
  char32_t last;
  std::uint8_t combining_class;
};

struct Decomposition {
  char32_t code_point;
  char32_t first;
  char32_t second;  // 0 for a decomposition into one character
};

struct Composition {
  char32_t first;
  char32_t second;
  char32_t composite;
};

#include "tokens/unicode_tables.inc"

// Hangul syllables decompose and compose by arithmetic rather than by table.
constexpr char32_t kHangulBase = 0xAC00;
constexpr char32_t kLeadBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
constexpr char32_t kTrailBase = 0x11A7;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailCount = 28;
constexpr char32_t kSyllableCount = 19 * kVowelCount * kTrailCount;

// The first of the N sorted entries of `table` for which `before` is false.
template <class Entry, std::size_t N, class Before>
const Entry* partition_point(const Entry (&table)[N], Before before) {
  // `first` and `count` bound the part still undecided: entries before it satisfy `before`,
  // entries after it do not. When all N satisfy it the result is table + N, which callers must not
  // read.
  const Entry* first = table;
  std::size_t count = N;
  while (count > 0) {
    const std::size_t half = count / 2;
    if (before(first[half])) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  return first;
}

std::uint8_t combining_class(char32_t ch) {
  if (ch < 0x300) return 0;
  const CombiningClassRange* it = partition_point(
      kCombiningClass, [ch](const CombiningClassRange& range) { return range.first <= ch; });
  // The search finds the first range starting after `ch`, so only the one before it can hold `ch`;
  // at the table's start there is none to step back to.
  if (it == kCombiningClass) return 0;
  --it;
  return ch <= it->last ? it->combining_class : 0;
}

const Decomposition* find_decomposition(char32_t ch) {
  const Decomposition* end = kDecomposition + sizeof kDecomposition / sizeof kDecomposition[0];
  const Decomposition* it =
      partition_point(kDecomposition, [ch](const Decomposition& d) { return d.code_point < ch; });
  return it != end && it->code_point == ch ? it : nullptr;
}

void decompose(char32_t ch, Vec<char32_t>& out) {
  if (ch >= kHangulBase && ch < kHangulBase + kSyllableCount) {
    // U+D55C has index 10588: 10588 / 588 is 18, the remainder 4 gives vowel 0, and 10588 % 28 is
    // 4, so the parts are U+1112, U+1161 and U+11AB.
    const char32_t index = ch - kHangulBase;
    out.push_back(kLeadBase + index / (kVowelCount * kTrailCount));
    out.push_back(kVowelBase + (index % (kVowelCount * kTrailCount)) / kTrailCount);
    if (index % kTrailCount != 0) out.push_back(kTrailBase + index % kTrailCount);
    return;
  }
  // Canonical decompositions nest only a few levels deep; a small work list walks them.
  char32_t pending[8];
  std::size_t count = 0;
  pending[count++] = ch;
  while (count > 0) {
    const char32_t next = pending[--count];
    const Decomposition* d = find_decomposition(next);
    // Expanding puts back up to two entries, so it needs two free slots; without them the
    // character goes out as it is rather than past the array.
    if (d == nullptr || count + 2 > sizeof pending / sizeof pending[0]) {
      out.push_back(next);
      continue;
    }
    // The second part goes in first so that the first comes off first: if A gives B C and B gives
    // D E, the output is D E C.
    if (d->second != 0) pending[count++] = d->second;
    pending[count++] = d->first;
  }
}

char32_t compose(char32_t first, char32_t second) {
  if (first >= kLeadBase && first < kLeadBase + 19 && second >= kVowelBase &&
      second < kVowelBase + kVowelCount) {
    // U+1112 and U+1161 give (18 * 21 + 0) * 28 = 10584, which is U+D558; a trailing U+11AB then
    // adds 4 in the next case, for U+D55C.
    return kHangulBase + ((first - kLeadBase) * kVowelCount + (second - kVowelBase)) * kTrailCount;
  }
  if (first >= kHangulBase && first < kHangulBase + kSyllableCount &&
      (first - kHangulBase) % kTrailCount == 0 && second > kTrailBase &&
      second < kTrailBase + kTrailCount) {
    return first + (second - kTrailBase);
  }
  const Composition* end = kComposition + sizeof kComposition / sizeof kComposition[0];
  // The table must be sorted by first character, then by second, for this order to find a pair.
  const Composition* it = partition_point(kComposition, [first, second](const Composition& c) {
    return c.first != first ? c.first < first : c.second < second;
  });
  return it != end && it->first == first && it->second == second ? it->composite : 0;
}

template <std::size_t N>
bool in_table(const CodePointRange (&table)[N], char32_t ch) {
  const CodePointRange* it =
      partition_point(table, [ch](const CodePointRange& range) { return range.first <= ch; });
  if (it == table) return false;
  return ch <= it[-1].last;
}

}  // namespace

bool is_xid_start(char32_t ch) {
  if (ch < 0x80) return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  return in_table(kXidStart, ch);
}

bool is_xid_continue(char32_t ch) {
  if (ch < 0x80) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '_';
  }
  return in_table(kXidContinue, ch);
}

bool is_printable(char32_t ch) {
  if (ch < 0x80) return ch >= 0x20 && ch < 0x7F;
  return ch <= 0x10FFFF && !in_table(kNotPrintable, ch);
}

bool is_grapheme_extend(char32_t ch) {
  if (ch < 0x300) return false;
  return in_table(kGraphemeExtend, ch);
}

Optional<DecodedChar> decode_utf8(Str text, std::size_t offset) {
  if (offset >= text.size()) return none;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[offset + i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return DecodedChar{lead, 1};
  std::size_t length;
  char32_t value;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    // The smallest value that needs this many bytes; it exposes overlong forms, such as C0 AF,
    // which would yield 0x2F.
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    return none;
  }
  if (text.size() - offset < length) return none;
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint8_t next = byte(i);
    if ((next & 0xC0) != 0x80) return none;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return none;
  }
  return DecodedChar{value, length};
}

String to_nfc(Str text) {
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return String(text);
  Vec<char32_t> chars;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const Optional<DecodedChar> c = decode_utf8(text, offset);
    if (!c) return String(text);
    decompose(c->code_point, chars);
    offset += c->length;
  }
  // Canonical order: marks of a higher class move after those of a lower one, stably.
  for (std::size_t i = 1; i < chars.size(); ++i) {
    for (std::size_t j = i; j > 0; --j) {
      const std::uint8_t before = combining_class(chars[j - 1]);
      const std::uint8_t after = combining_class(chars[j]);
      // A starter (class 0) never moves, and a mark stops at a starter or at its equal: classes
      // 230, 220 swap, while 230, 230 keep their order.
      if (after == 0 || before <= after) break;
      morv::swap(chars[j - 1], chars[j]);
    }
  }
  Vec<char32_t> composed;
  composed.reserve(chars.size());
  std::size_t starter = 0;
  bool have_starter = false;
  std::uint8_t last_class = 0;
  for (const char32_t ch : chars) {
    const std::uint8_t cls = combining_class(ch);
    if (have_starter) {
      const bool adjacent = composed.size() - 1 == starter;
      // A mark kept after the starter blocks `ch` unless its class is lower: past a kept 220 a 230
      // may still join, past a kept 230 another may not. Directly after the starter even class 0
      // may join, as Hangul vowels do.
      const bool blocked = !adjacent && (last_class == 0 || last_class >= cls);
      if (!blocked) {
        if (const char32_t composite = compose(composed[starter], ch)) {
          // The composite takes the starter's place and can combine again; `last_class` stays
          // because `ch` was not appended.
          composed[starter] = composite;
          continue;
        }
      }
    }
    if (cls == 0) {
      starter = composed.size();
      have_starter = true;
    }
    last_class = cls;
    composed.push_back(ch);
  }
  String out;
  out.reserve(text.size());
  for (const char32_t ch : composed) append_utf8(out, ch);
  return out;
}

// Looks only at the size of `ch`, so the caller must pass a valid code point. U+20AC gives E2 82
// AC.
void append_utf8(String& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

}  // namespace morv::tokens
