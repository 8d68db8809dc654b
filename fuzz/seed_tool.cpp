// seed-tool wire|token OUT_DIR FILE...: lexes each Rust source FILE and writes the seed that
// stands for it in the wire fuzzer's corpus (the bridge's input buffer) or the token fuzzer's
// (the generator's bytes), as OUT_DIR/NAME.bin.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "harness/token_generator.hpp"
#include "tokens/lexer.hpp"
#include "tokens/wire.hpp"

int main(int argc, char** argv) {
  if (argc < 3 || (std::string_view(argv[1]) != "wire" && std::string_view(argv[1]) != "token")) {
    std::fputs("usage: seed-tool wire|token OUT_DIR FILE...\n", stderr);
    return 2;
  }
  const bool wire = std::string_view(argv[1]) == "wire";
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto lexed = morv::tokens::lex(text.str());
    if (!lexed.ok()) {
      std::fprintf(stderr, "seed-tool: %s does not lex: %s\n", argv[i],
                   lexed.error().message.c_str());
      return 1;
    }
    const std::vector<std::uint8_t> seed = wire ? morv::tokens::encode_input(lexed.value())
                                                : morv::fuzz::generator_seed(lexed.value());
    std::string name = argv[i];
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    std::ofstream out(std::string(argv[2]) + "/" + name + ".bin", std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()),
              static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}
