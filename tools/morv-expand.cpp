// morv-expand [--tokens] [FILE]: expands `#[derive(Morv)]` on one type definition, read from
// FILE or standard input, and prints what rustc would receive back.
//
// Exit status: 0 with the expansion on standard output; 1 when the expansion aborts (its
// message on standard error); 2 when the input cannot be read, is not UTF-8 or does not lex,
// or the command line is wrong.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "lib/expand.hpp"
#include "tokens/dump.hpp"
#include "tokens/lexer.hpp"
#include "tokens/printer.hpp"
#include "tokens/unicode.hpp"

namespace {

constexpr int exit_aborted = 1;
constexpr int exit_bad_input = 2;

void usage() {
  std::fputs("usage: morv-expand [--tokens] [FILE]\n", stderr);
}

bool read_all(std::FILE* file, std::string& out) {
  char chunk[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, n);
  return std::ferror(file) == 0;
}

// The byte offset of the first ill-formed UTF-8 sequence, or npos.
std::size_t first_invalid_utf8(std::string_view text) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    const auto decoded = morv::tokens::decode_utf8(text, offset);
    if (!decoded) return offset;
    offset += decoded->length;
  }
  return std::string_view::npos;
}

}  // namespace

int main(int argc, char** argv) {
  bool tokens_wanted = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--tokens") {
      tokens_wanted = true;
    } else if (arg == "-h" || arg == "--help") {
      usage();
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "morv-expand: unknown option %s\n", argv[i]);
      usage();
      return exit_bad_input;
    } else if (path != nullptr) {
      std::fputs("morv-expand: give at most one FILE\n", stderr);
      usage();
      return exit_bad_input;
    } else {
      path = argv[i];
    }
  }
  const bool from_stdin = path == nullptr || std::string_view(path) == "-";
  const char* name = from_stdin ? "<stdin>" : path;

  std::string source;
  std::FILE* file = from_stdin ? stdin : std::fopen(path, "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "morv-expand: cannot open %s: %s\n", name, std::strerror(errno));
    return exit_bad_input;
  }
  const bool read = read_all(file, source);
  const int read_errno = errno;
  if (!from_stdin) std::fclose(file);
  if (!read) {
    std::fprintf(stderr, "morv-expand: cannot read %s: %s\n", name, std::strerror(read_errno));
    return exit_bad_input;
  }
  if (const std::size_t bad = first_invalid_utf8(source); bad != std::string_view::npos) {
    std::fprintf(stderr, "morv-expand: %s is not valid UTF-8 (byte %zu)\n", name, bad);
    return exit_bad_input;
  }

  auto lexed = morv::tokens::lex(source);
  if (!lexed.ok()) {
    const morv::tokens::LexError& error = lexed.error();
    std::fprintf(stderr, "morv-expand: %s:%u:%u: does not lex: %s\n", name, error.line,
                 error.column, error.message.c_str());
    return exit_bad_input;
  }
  std::string text;
  try {
    const morv::tokens::TokenStream output = morv::expand_derive(lexed.value());
    text = tokens_wanted ? morv::tokens::dump(output) : morv::tokens::to_string(output) + "\n";
  } catch (const morv::Abort& abort) {
    std::fprintf(stderr, "%s\n", abort.message.c_str());
    return exit_aborted;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morv-expand: internal error: %s\n", e.what());
    return exit_aborted;
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}
