// The printer against rustc 1.95's `proc_macro::TokenStream::to_string`: the expected texts
// were printed by a proc macro that rebuilt the same token trees and called `to_string`.

#include "tokens/printer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/text_output.hpp"
#include "tokens/escape.hpp"
#include "tokens/lexer.hpp"

namespace morv::tokens {
namespace {

// Checks the text that printing gives for token streams, and the escapes used for string literals
// and messages, against fixed expected strings. Rust source goes through the lexer and is printed
// both as it is and after its trees have been rebuilt in two ways, so one source covers three
// layouts. Other trees, such as a negative number held in one literal, are built by hand and
// printed through the same call. The escape checks need no lexer. The tests share no state, and a
// mismatch is recorded without stopping the remaining cases.
enum class Rebuild { Same, FlipSpacing, WrapWordsAndLiterals };

// The trees of `stream` with every punctuation's spacing flipped, or with every identifier
// and literal inside an invisible group: shapes that only a macro makes.
TokenStream rebuild(const TokenStream& stream, Rebuild how) {
  TokenStream out;
  for (const TokenTree& tree : stream) {
    if (const Group* group = tree.group()) {
      // Recursion changes the trees inside a group, while the group keeps its own delimiter and
      // span and is not wrapped itself. The depth of the calls follows the nesting of the source,
      // so this suits short test sources only.
      out.push(Group(group->delimiter(), rebuild(group->stream(), how), group->span()));
    } else if (const Punct* punct = tree.punct()) {
      Spacing spacing = punct->spacing();
      if (how == Rebuild::FlipSpacing) {
        // `->` is a joint `-` and a lone `>`. Flipped, the `-` stands alone and the `>` is joint,
        // so `-> Option` prints as `- >Option`.
        spacing = spacing == Spacing::Joint ? Spacing::Alone : Spacing::Joint;
      }
      out.push(Punct(punct->ch(), spacing, punct->span()));
    } else if (how == Rebuild::WrapWordsAndLiterals) {
      TokenStream one;
      one.push(tree);
      // One group holds exactly one token, so a name and its argument list are no longer a word
      // directly before `(`: `f()` prints as `f ()`.
      out.push(Group(Delimiter::None, std::move(one), Span::call_site()));
    } else {
      out.push(tree);
    }
  }
  return out;
}

TokenStream lexed(std::string_view source) {
  auto result = lex(source);
  if (!result.ok()) {
    // This records the failure without leaving the caller, and the empty stream returned next lets
    // the later cases still run.
    ADD_FAILURE() << "does not lex: " << result.error().message;
    return TokenStream();
  }
  return std::move(result).value();
}

// The views point at string literals, which live as long as the program, so nothing here owns
// text. `same` is for the lexed stream without any rebuilding, the other two are for the two
// rebuilt shapes.
struct PrintCase {
  std::string_view source;
  std::string_view same;
  std::string_view flipped;
  std::string_view wrapped;
};

// The keyword case shows where a line ends: its first line stops after `_ (g)` at 74 columns,
// because a blank and `self` would bring it to 79. It also shows that `if (a)` keeps its blank
// while the raw identifier in `r#if(f)` counts as a plain word.
TEST(Printer, LaysOutStreamsAsRustcDoes) {
  // Blanks follow rustc's rules (none after joint punctuation, before `,` `;` `.`, after `.`,
  // in `#[`, `$x`, `f(` and `print!`), rustc glues joint punctuation into operators first
  // (`..` then a word is spaced, two lone dots are not), braces break their lines together
  // with their content indented by four, and lines break past 78 columns.
  const std::vector<PrintCase> cases = {
      {"#[derive(Debug, Clone)] pub struct S<'a, T: Clone + 'a> where T: Default { pub x: &'a T, "
       "y: Vec<u8>, }",
       "#[derive(Debug, Clone)] pub struct S < 'a, T : Clone + 'a > where T : Default\n"
       "{ pub x : & 'a T, y : Vec < u8 >, }",
       "#[derive(Debug,Clone)] pub struct S <' a,T :Clone +' a >where T :Default\n"
       "{ pub x :&' a T,y :Vec <u8 > , }",
       "#[derive (Debug, Clone)] pub struct S < 'a, T : Clone + 'a > where T : Default\n"
       "{ pub x : & 'a T, y : Vec < u8 >, }"},
      {"impl<'a> Trait for S<'a> { fn f(&self, x: u8) -> Option<&'a str> { if !x { return None; } "
       "match self { S { x, .. } => Some(x), } } }",
       "impl < 'a > Trait for S < 'a >\n"
       "{\n"
       "    fn f(& self, x : u8) -> Option <& 'a str >\n"
       "    { if ! x { return None; } match self { S { x, .. } => Some(x), } }\n"
       "}",
       "impl <' a >Trait for S <' a\n"
       ">{\n"
       "    fn f(&self,x :u8) - >Option < &' a str\n"
       "    >{ if !x { return None; } match self { S { x,. . } = >Some(x), } }\n"
       "}",
       "impl < 'a > Trait for S < 'a >\n"
       "{\n"
       "    fn f (& self, x : u8) -> Option <& 'a str >\n"
       "    { if ! x { return None; } match self { S { x, .. } => Some (x), } }\n"
       "}"},
      {"enum E { A = 1, B(u8, i32), C { x: [u8; 4] } } const _: () = { let a = b.c.0.d(); x.0 .1; "
       "};",
       "enum E { A = 1, B(u8, i32), C { x : [u8; 4] } } const _ : () =\n"
       "{ let a = b.c.0.d(); x.0.1; };",
       "enum E { A =1,B(u8,i32),C { x :[u8;4] } } const _ :()\n"
       "={ let a =b.c.0.d();x.0.1; };",
       "enum E { A = 1, B (u8, i32), C { x : [u8; 4] } } const _ : () =\n"
       "{ let a = b.c.0.d (); x.0.1; };"},
      {"a::b::<c>::d => ..= ... <<= >>= -> <- && || != == <= >= += -= $crate::x $x # [a] #![b] 'a: "
       "loop {} 'static",
       "a :: b ::< c >:: d => ..= ... <<= >>= -> <- && || != == <= >= += -= $crate ::\n"
       "x $x #[a] #! [b] 'a : loop {} 'static",
       "a : :b : : <c > : :d = >. . =. . .< < => > =- >< -& &| |! == =< => =+ =-\n"
       "=$crate : :x $x #[a] # ![b] ' a :loop {} ' static",
       "a :: b ::< c >:: d => ..= ... <<= >>= -> <- && || != == <= >= += -= $ crate ::\n"
       "x $ x #[a] #! [b] 'a : loop {} 'static"},
      {"fn main() { let very_long_variable_name = another_function_call(argument_one, "
       "argument_two, argument_three); println!(\"{}\", very_long_variable_name); }",
       "fn main()\n"
       "{\n"
       "    let very_long_variable_name =\n"
       "    another_function_call(argument_one, argument_two, argument_three);\n"
       "    println! (\"{}\", very_long_variable_name);\n"
       "}",
       "fn main()\n"
       "{\n"
       "    let very_long_variable_name\n"
       "    "
       "=another_function_call(argument_one,argument_two,argument_three);println!(\"{}\",very_long_"
       "variable_name);\n"
       "}",
       "fn main ()\n"
       "{\n"
       "    let very_long_variable_name = another_function_call\n"
       "    (argument_one, argument_two, argument_three); println !\n"
       "    (\"{}\", very_long_variable_name);\n"
       "}"},
      {"mod m { mod n { mod o { fn deep() { let x = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, "
       "14, 15, 16, 17, 18, 19, 20, 21, 22, 23]; } } } }",
       "mod m\n"
       "{\n"
       "    mod n\n"
       "    {\n"
       "        mod o\n"
       "        {\n"
       "            fn deep()\n"
       "            {\n"
       "                let x =\n"
       "                [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,\n"
       "                18, 19, 20, 21, 22, 23];\n"
       "            }\n"
       "        }\n"
       "    }\n"
       "}",
       "mod m\n"
       "{\n"
       "    mod n\n"
       "    {\n"
       "        mod o\n"
       "        {\n"
       "            fn deep()\n"
       "            {\n"
       "                let x\n"
       "                =[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23];\n"
       "            }\n"
       "        }\n"
       "    }\n"
       "}",
       "mod m\n"
       "{\n"
       "    mod n\n"
       "    {\n"
       "        mod o\n"
       "        {\n"
       "            fn deep ()\n"
       "            {\n"
       "                let x =\n"
       "                [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,\n"
       "                18, 19, 20, 21, 22, 23];\n"
       "            }\n"
       "        }\n"
       "    }\n"
       "}"},
      {"if (a) {} while (b) {} match (c) {} fn (d) Self (e) pub (crate) r#if (f) _ (g) self (h) f "
       "(i) vec! [1] if !x {} r#match ! y",
       "if (a) {} while (b) {} match (c) {} fn(d) Self(e) pub(crate) r#if(f) _ (g)\n"
       "self (h) f(i) vec! [1] if ! x {} r#match! y",
       "if (a) {} while (b) {} match (c) {} fn(d) Self(e) pub(crate) r#if(f) _ (g)\n"
       "self (h) f(i) vec![1] if !x {} r#match!y",
       "if (a) {} while (b) {} match (c) {} fn (d) Self (e) pub (crate) r#if (f) _ (g)\n"
       "self (h) f (i) vec ! [1] if ! x {} r#match ! y"},
      {"x = -1; y = - 1; z = -1.5e3; w = b'a'; v = \"s\"; u = 'c'; t = 1u8; s = r#\"raw\"#;",
       "x = - 1; y = - 1; z = - 1.5e3; w = b'a'; v = \"s\"; u = 'c'; t = 1u8; s =\n"
       "r#\"raw\"#;",
       "x =-1;y =-1;z =-1.5e3;w =b'a';v =\"s\";u ='c';t =1u8;s =r#\"raw\"#;",
       "x = - 1; y = - 1; z = - 1.5e3; w = b'a'; v = \"s\"; u = 'c'; t = 1u8; s =\n"
       "r#\"raw\"#;"},
      {"{ } {} ( ) [ ] { a } ( a ) [ a ] a . b a. b a .b a , b a ; b",
       "{} {} () [] { a } (a) [a] a.b a.b a.b a, b a; b",
       "{} {} () [] { a } (a) [a] a.b a.b a.b a,b a;b",
       "{} {} () [] { a } (a) [a] a.b a.b a.b a, b a; b"},
      {"/// outer doc\n//! inner doc\n/** block */ fn f() {}",
       "#[doc = \" outer doc\"] # ! [doc = \" inner doc\"] #[doc = \" block \"] fn f() {}",
       "#[doc =\" outer doc\"] #![doc =\" inner doc\"] #[doc =\" block \"] fn f() {}",
       "#[doc = \" outer doc\"] # ! [doc = \" inner doc\"] #[doc = \" block \"] fn f () {}"},
  };
  for (const PrintCase& c : cases) {
    const TokenStream stream = lexed(c.source);
    // The source is added to the failure message because the three comparisons are shared by the
    // whole table and the line alone would not tell the case.
    EXPECT_EQ(to_string(stream), c.same) << c.source;
    // A lone comma becomes joint here, so `a, b` is expected as `a,b`.
    EXPECT_EQ(to_string(rebuild(stream, Rebuild::FlipSpacing)), c.flipped) << c.source;
    EXPECT_EQ(to_string(rebuild(stream, Rebuild::WrapWordsAndLiterals)), c.wrapped) << c.source;
  }
}

Punct punct(char ch, bool joint) {
  return Punct(ch, joint ? Spacing::Joint : Spacing::Alone, Span::call_site());
}
Ident ident(std::string_view text) { return Ident(morv::String(text), Span::call_site()); }
Literal literal(std::string_view text) {
  // The text is taken as one literal, sign included. Lexed `-1` prints as `- 1` in the table
  // above, since there the minus is a tree of its own; `literal("-1")` keeps both in a single tree
  // and prints `-1`.
  return Literal::from_text(morv::String(text), Span::call_site());
}
// The vector is taken by value so that its trees can be moved into the stream. An empty one makes
// a group with no content.
Group group(Delimiter delimiter, std::vector<TokenTree> trees) {
  TokenStream stream;
  for (TokenTree& tree : trees) stream.push(std::move(tree));
  return Group(delimiter, std::move(stream), Span::call_site());
}
// Prints the trees as a top-level stream, with no delimiters around them.
std::string print(std::vector<TokenTree> trees) {
  TokenStream stream;
  for (TokenTree& tree : trees) stream.push(std::move(tree));
  return to_string(stream);
}

TEST(Printer, TreesOnlyAMacroMakes) {
  using D = Delimiter;
  // A negative number is `-` and the number to rustc, so a joint `<` before it makes `<-`.
  EXPECT_EQ(print({ident("x"), punct('=', false), literal("-1"), punct(';', false)}), "x = -1;");
  EXPECT_EQ(print({ident("x"), punct('<', true), literal("-1")}), "x <-1");
  EXPECT_EQ(print({literal("-1.5")}), "-1.5");
  // Invisible delimiters print as nothing, the blanks around them stay.
  EXPECT_EQ(print({ident("a"), group(D::None, {}), ident("b")}), "a  b");
  EXPECT_EQ(print({ident("a"), group(D::None, {ident("x"), punct(',', false)}), ident("b")}),
            "a x, b");
  // A brace group holding an empty invisible group is not empty, so it gets a blank on both sides
  // of that group and prints `{  }`, where a brace group without trees prints `{}`.
  EXPECT_EQ(print({group(D::Brace, {group(D::None, {})}),
                   group(D::None, {group(D::Brace, {ident("a")})})}),
            "{  } { a }");
  // A joint `'` glues to a word into a lifetime, which is no word before `(`.
  EXPECT_EQ(print({punct('\'', true), literal("1"), punct('\'', true), group(D::Parenthesis, {})}),
            "'1 '()");
  EXPECT_EQ(print({punct('\'', true), ident("a"), group(D::Parenthesis, {}), ident("f"),
                   group(D::Parenthesis, {})}),
            "'a () f()");
  // `$` glues to a word but not to a group, so the second `$` keeps its blank before `(`.
  EXPECT_EQ(print({punct('$', true), ident("x"), punct('$', false), group(D::Parenthesis, {})}),
            "$x $ ()");
  EXPECT_EQ(print({punct('#', true), group(D::Bracket, {}), punct('#', false), punct('!', false),
                   group(D::Bracket, {})}),
            "#[] # ! []");
  // The joint dots form `..` and `...`, which are spaced from the word after them. The last two
  // are lone: the first attaches to `y`, a blank separates it from the second, and nothing follows
  // a lone dot, which gives `y. .z`.
  EXPECT_EQ(
      print({punct('.', true), punct('.', false), ident("x"), punct('.', true), punct('.', true),
             punct('.', false), ident("y"), punct('.', false), punct('.', false), ident("z")}),
      ".. x ... y. .z");
  // The first two colons glue into `::`, and as the second is joint the third follows without a
  // blank.
  EXPECT_EQ(print({punct(':', true), punct(':', true), punct(':', false), ident("x"),
                   punct('<', true), punct('<', true), punct('=', false)}),
            "::: x <<=");
  // Three trees print as `1.2`, which would read back as one number: the text is not bound to lex
  // into the trees it came from.
  EXPECT_EQ(print({literal("1"), punct('.', false), literal("2"), ident("x"), punct('.', false),
                   group(D::Parenthesis, {})}),
            "1.2 x.()");
  // A joint `!` makes the operator `!=` with blanks around it. A lone `!` attaches to the word
  // before it, as in a macro call, and leaves `=` on its own.
  EXPECT_EQ(print({ident("a"), punct('!', true), punct('=', false), ident("b"), ident("c"),
                   punct('!', false), punct('=', false), ident("d")}),
            "a != b c! = d");
  // Keywords of the 2021 edition keep a blank before `(` and `!`; `gen` and `union` are words.
  EXPECT_EQ(print({ident("dyn"), group(D::Parenthesis, {}), ident("async"),
                   group(D::Parenthesis, {}), ident("gen"), group(D::Parenthesis, {}),
                   ident("union"), group(D::Parenthesis, {}), ident("try"), punct('!', false)}),
            "dyn () async () gen() union() try !");
  // A single tree can be printed without a stream around it, and a trailing comma leaves no blank
  // before the closing bracket.
  EXPECT_EQ(to_string(TokenTree(group(D::Bracket, {ident("a"), punct(',', false)}))), "[a,]");
  EXPECT_EQ(to_string(TokenStream()), "");
}

TEST(Printer, DeepNestingNeedsNoRecursion) {
  TokenStream stream;
  for (int i = 0; i < 50000; ++i) {
    TokenStream outer;
    // Builds from the inside out: the first turn wraps an empty stream, and later turns wrap the
    // result so far. Moving avoids copying an ever deeper tree. Destroying the finished stream has
    // to cope with the same depth as printing it.
    outer.push(Group(Delimiter::Parenthesis, std::move(stream), Span::call_site()));
    stream = std::move(outer);
  }
  const std::string text = to_string(stream);
  // 50,000 pairs of two characters make exactly 100,000, which leaves no room for a blank or a
  // line break.
  EXPECT_EQ(text.size(), 100000u);
  EXPECT_EQ(text.substr(0, 3), "(((");
}

// The case with a zero byte gives its length, as a view made from the pointer alone would stop at
// that byte. Its literal is split in two so that the digit `0` does not become part of the octal
// escape.
TEST(LiteralString, EscapesAsProcMacroDoes) {
  // rustc escapes each character as `char::escape_debug` does, but leaves `'` as it is.
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"plain text", R"("plain text")"},
      {"a\"b\\c'd", R"("a\"b\\c'd")"},
      {"\t\n\r", R"("\t\n\r")"},
      {std::string_view("\0"
                        "0",
                        2),
       R"("\00")"},
      {"\x01\x7f", R"("\u{1}\u{7f}")"},
      {"e\xcc\x81", R"("e\u{301}")"},  // a combining mark, even after a letter
      {"\xe2\x80\x8b\xef\xbb\xbf", R"("\u{200b}\u{feff}")"},
      {"\xc2\xa0\xc2\xad", R"("\u{a0}\u{ad}")"},
      {"\xf0\x9f\x98\x80 \xc3\xa9\xe6\x97\xa5", "\"\xf0\x9f\x98\x80 \xc3\xa9\xe6\x97\xa5\""},
      {"", R"("")"},
  };
  for (const auto& [value, text] : cases) {
    // The value goes in unescaped and the text comes out with quotes and escapes. The span is
    // given explicitly so that the check below can tell that it was kept.
    const Literal made = Literal::string(value, Span::at(4, true));
    EXPECT_EQ(made.text(), text) << value;
    EXPECT_TRUE(made.is_string_value());
    // The original bytes must come back unchanged, also for the empty value, whose text is just
    // two quotes.
    EXPECT_EQ(made.string_value(), value);
    EXPECT_EQ(made.span(), Span::at(4, true));
  }
}

TEST(DebugQuoted, EscapesQuotesControlAndInvisibleCharacters) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"unexpected token", R"("unexpected token")"},
      {"a\"b\\c'd", R"("a\"b\\c\'d")"},
      {"\t\n\r", R"("\t\n\r")"},
      {std::string_view("\0", 1), R"("\u{0}")"},
      {"\x1b[0m", R"("\u{1b}[0m")"},
      {"e\xcc\x81 \xe2\x80\x8b", R"("e\u{301} \u{200b}")"},
      {"\xc3\xa9\xf0\x9f\x98\x80", "\"\xc3\xa9\xf0\x9f\x98\x80\""},
  };
  for (const auto& [message, quoted] : cases) EXPECT_EQ(debug_quoted(message), quoted) << message;
}

TEST(EscapeDebug, EscapesEveryCharacterOnItsOwn) {
  // The eight bytes hold seven characters, since `\xcc\x81` is one combining mark, U+0301. The
  // length is needed to get past the zero byte, which would otherwise end the view after three. No
  // quotes are added around the result, and zero is written `\0` here.
  EXPECT_EQ(escape_debug(std::string_view("'\"\\\0\t\xcc\x81x", 8)), R"(\'\"\\\0\t\u{301}x)");
}

}  // namespace
}  // namespace morv::tokens
