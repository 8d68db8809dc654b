// Lexes every `.rs` file under the given directories, prints the tokens back as text and
// lexes that again: both lexings must give the same tokens (kinds, texts, spacing and
// delimiters). Reports files, tokens and every file that fails to lex or to round-trip; a
// field access on a tuple field written `t.0 .1`, which rustc itself prints as `t.0.1`, is
// counted apart and is no failure.
//
// Built and run by tools/lex-roundtrip.sh.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tokens/lexer.hpp"
#include "tokens/printer.hpp"

namespace {

using morv::tokens::Delimiter;
using morv::tokens::TokenStream;
using morv::tokens::TokenTree;

std::size_t count_tokens(const TokenStream& stream) {
  std::size_t n = 0;
  for (const TokenTree& tree : stream) {
    ++n;
    if (const auto* group = tree.group()) n += count_tokens(group->stream());
  }
  return n;
}

constexpr const char* kMergedIntoFloat = "an integer, `.` and an integer print as a float";

// Describes the first difference, or gives an empty text. Depth is bounded by the lexer.
std::string first_difference(const TokenStream& a, const TokenStream& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    const auto where = [&] {
      return " at " + std::to_string(x.span().line()) + ":" + std::to_string(x.span().column());
    };
    if (x.kind() != y.kind()) return "kind differs" + where();
    if (const auto* g = x.group()) {
      if (g->delimiter() != y.group()->delimiter()) return "delimiter differs" + where();
      std::string inner = first_difference(g->stream(), y.group()->stream());
      if (!inner.empty()) return inner;
    } else if (const auto* p = x.punct()) {
      if (p->ch() != y.punct()->ch()) return "punctuation differs" + where();
      if (p->spacing() != y.punct()->spacing()) {
        return std::string("spacing of `") + p->ch() + "` differs" + where();
      }
    } else if (const auto* id = x.ident()) {
      if (id->text() != y.ident()->text()) return "`" + id->text() + "` differs" + where();
    } else if (const auto* lit = x.literal()) {
      // rustc prints `t.0 .1` as `t.0.1`, which reads back with the float `0.1`.
      if (i + 2 < a.size() && a[i + 1].is_punct('.') && a[i + 2].literal() != nullptr &&
          y.literal()->text() == lit->text() + "." + a[i + 2].literal()->text()) {
        return kMergedIntoFloat;
      }
      if (lit->text() != y.literal()->text()) {
        return "`" + lit->text() + "` became `" + y.literal()->text() + "`" + where();
      }
    }
  }
  if (a.size() != b.size()) return "token count differs";
  return std::string();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: lex-roundtrip DIR...\n";
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(argv[i], ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file() && it->path().extension() == ".rs") files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  std::size_t tokens = 0;
  std::size_t lex_failures = 0;
  std::size_t round_trip_failures = 0;
  std::size_t merged_into_float = 0;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto first = morv::tokens::lex(text.str());
    if (!first.ok()) {
      ++lex_failures;
      std::cout << "does not lex: " << path.string() << ":" << first.error().line << ":"
                << first.error().column << ": " << first.error().message << "\n";
      continue;
    }
    tokens += count_tokens(first.value());
    auto second = morv::tokens::lex(morv::tokens::to_string(first.value()));
    std::string difference;
    if (!second.ok()) {
      difference = "printed text does not lex: " + second.error().message;
    } else {
      difference = first_difference(first.value(), second.value());
    }
    if (difference == kMergedIntoFloat) {
      ++merged_into_float;
      std::cout << "merged into a float as rustc prints it: " << path.string() << "\n";
    } else if (!difference.empty()) {
      ++round_trip_failures;
      std::cout << "does not round-trip: " << path.string() << ": " << difference << "\n";
    }
  }
  std::cout << files.size() << " files, " << tokens << " tokens, " << lex_failures
            << " do not lex, " << round_trip_failures << " do not round-trip, " << merged_into_float
            << " merge `t.0 .1` into `t.0.1` as rustc's printing does\n";
  return lex_failures + round_trip_failures == 0 ? 0 : 1;
}
