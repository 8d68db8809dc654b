// Every struct, enum and union definition found in a tree of Rust sources must parse.
//
// Skipped unless MORV_SYNTAX_CORPUS names one or more directories (separated by `:`), such as
// /usr/share/cargo/registry. Each .rs file is lexed; each definition outside macro invocations
// is cut out with its outer attributes and visibility, and definitions holding `$` (macro
// metavariables) are passed over. MORV_SYNTAX_CORPUS_SKIP lists path fragments (separated by
// `:`) of files that are not Rust, such as documentation sources kept HTML-escaped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/render.hpp"
#include "syntax/parse.hpp"
#include "tokens/lexer.hpp"

namespace morv::syntax {
namespace {

using tokens::TokenStream;
using tokens::TokenTree;

struct Corpus {
  std::size_t files = 0;
  std::size_t unlexed = 0;
  std::size_t tried = 0;
  std::size_t skipped = 0;
  std::vector<std::string> failures;
  // Definitions inside macro invocations, which need not be Rust (`quote! { struct #name }`):
  // tried and shown, but not counted as failures.
  std::size_t tried_in_macros = 0;
  std::vector<std::string> failures_in_macros;
};

bool holds_dollar(const TokenStream& stream) {
  for (const TokenTree& tree : stream) {
    if (tree.is_punct('$')) return true;
    if (tree.group() != nullptr && holds_dollar(tree.group()->stream())) return true;
  }
  return false;
}

bool is_keyword_at(const TokenStream& s, std::size_t i) {
  if (i + 1 >= s.size() || s[i + 1].ident() == nullptr) return false;
  if (s[i].is_ident("struct") || s[i].is_ident("enum")) return true;
  // `union` is a keyword only before a name and the start of a definition.
  return s[i].is_ident("union") && i + 2 < s.size() &&
         (s[i + 2].is_punct('<') || s[i + 2].is_ident("where") ||
          s[i + 2].is_group(tokens::Delimiter::Brace));
}

// Where the definition whose keyword stands at `i` ends: after its brace group, or after the
// `;` of a tuple or unit struct, outside the angle brackets of its generics.
std::size_t definition_end(const TokenStream& s, std::size_t i) {
  int angles = 0;
  for (std::size_t j = i + 2; j < s.size(); ++j) {
    const TokenTree& t = s[j];
    const bool after_joint = j > 0 && s[j - 1].punct() != nullptr &&
                             s[j - 1].punct()->spacing() == tokens::Spacing::Joint &&
                             (s[j - 1].is_punct('-') || s[j - 1].is_punct('='));
    if (t.is_punct('<')) ++angles;
    if (t.is_punct('>') && !after_joint) --angles;
    if (angles > 0) continue;
    if (t.is_group(tokens::Delimiter::Brace) || t.is_punct(';')) return j + 1;
  }
  return s.size();
}

// Where the definition begins: before its visibility and outer attributes.
std::size_t definition_start(const TokenStream& s, std::size_t i) {
  std::size_t start = i;
  if (start >= 2 && s[start - 1].is_group(tokens::Delimiter::Parenthesis) &&
      s[start - 2].is_ident("pub")) {
    start -= 2;
  } else if (start >= 1 && s[start - 1].is_ident("pub")) {
    start -= 1;
  }
  while (start >= 2 && s[start - 1].is_group(tokens::Delimiter::Bracket) &&
         s[start - 2].is_punct('#')) {
    start -= 2;
  }
  return start;
}

void check_definition(const TokenStream& s, std::size_t begin, std::size_t end,
                      const std::string& file, bool in_macro, Corpus& corpus) {
  TokenStream def;
  for (std::size_t k = begin; k < end; ++k) def.push(s[k]);
  if (holds_dollar(def)) {
    ++corpus.skipped;
    return;
  }
  ++(in_macro ? corpus.tried_in_macros : corpus.tried);
  Result<TypeDefinition, ParseError> parsed = parse_type_definition(def);
  if (!parsed.ok()) {
    std::ostringstream out;
    const tokens::Span span = parsed.error().span;
    out << file << ":" << span.line() << ":" << span.column() << ": " << parsed.error().message
        << "\n    " << testing::spaced(def).substr(0, 400);
    (in_macro ? corpus.failures_in_macros : corpus.failures).push_back(out.str());
  }
}

void walk(const TokenStream& s, const std::string& file, bool in_macro, Corpus& corpus) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const TokenTree& t = s[i];
    if (is_keyword_at(s, i)) {
      const std::size_t end = definition_end(s, i);
      check_definition(s, definition_start(s, i), end, file, in_macro, corpus);
    }
    if (const tokens::Group* g = t.group()) {
      const bool macro_input = (i >= 1 && s[i - 1].is_punct('!')) ||
                               (i >= 2 && s[i - 2].is_punct('!') && s[i - 1].ident() != nullptr);
      walk(g->stream(), file, in_macro || macro_input, corpus);
    }
  }
}

std::vector<std::string> split(const char* text) {
  std::vector<std::string> parts;
  if (text == nullptr) return parts;
  std::stringstream list(text);
  std::string part;
  while (std::getline(list, part, ':')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

void scan_file(const std::filesystem::path& path, Corpus& corpus) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  ++corpus.files;
  Result<TokenStream, tokens::LexError> lexed = tokens::lex(text.str());
  if (!lexed.ok()) {
    ++corpus.unlexed;
    return;
  }
  walk(lexed.value(), path.string(), false, corpus);
}

TEST(SyntaxCorpus, EveryDefinitionParses) {
  const char* dirs = std::getenv("MORV_SYNTAX_CORPUS");
  if (dirs == nullptr || *dirs == '\0') GTEST_SKIP() << "MORV_SYNTAX_CORPUS is not set";
  Corpus corpus;
  const std::vector<std::string> skip = split(std::getenv("MORV_SYNTAX_CORPUS_SKIP"));
  auto skipped = [&](const std::filesystem::path& path) {
    for (const std::string& part : skip) {
      if (path.string().find(part) != std::string::npos) return true;
    }
    return false;
  };
  for (const std::string& dir : split(dirs)) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(
             dir, std::filesystem::directory_options::skip_permission_denied, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (it->is_regular_file(ec) && it->path().extension() == ".rs" && !skipped(it->path())) {
        scan_file(it->path(), corpus);
      }
    }
  }
  std::cout << "corpus: " << corpus.files << " files (" << corpus.unlexed << " do not lex), "
            << corpus.tried << " definitions tried, " << corpus.skipped
            << " with `$` passed over, " << corpus.failures.size() << " failed\n";
  for (std::size_t i = 0; i < corpus.failures.size() && i < 200; ++i) {
    std::cout << corpus.failures[i] << "\n";
  }
  std::cout << "inside macro invocations: " << corpus.tried_in_macros << " tried, "
            << corpus.failures_in_macros.size() << " did not parse (not counted)\n";
  if (std::getenv("MORV_SYNTAX_CORPUS_MACROS") != nullptr) {
    for (const std::string& failure : corpus.failures_in_macros) std::cout << failure << "\n";
  }
  EXPECT_GT(corpus.tried, 0u);
  EXPECT_TRUE(corpus.failures.empty());
}

}  // namespace
}  // namespace morv::syntax
