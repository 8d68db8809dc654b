//! `#[derive(Morv)]`: implements the `morvane::Morv` error trait, and `Display` when asked to,
//! for a struct or an enum.
//!
//! The expander is C++, compiled by build.rs. This file only registers the derive and carries
//! tokens across: the input stream is flattened into one buffer (spans stay here, in a table the
//! buffer refers to by index), the core is called once, and its answer becomes the output
//! stream, or the panic that reports an aborted expansion. The buffer layout is described in
//! src/tokens/wire.hpp.

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// Derives `::morvane::Morv` (and `Display` when a `#[morv(display = ...)]` list asks for it).
#[proc_macro_derive(Morv, attributes(morv, cause))]
#[allow(non_snake_case)]
pub fn Morv(i: TokenStream) -> TokenStream {
    let (buffer, spans) = flatten(i);
    match expand(&buffer) {
        Outcome::Tokens(output) => rebuild(&output, &spans),
        Outcome::Abort(message) => panic!("{}", message),
    }
}

const TAG_IDENT: u8 = b'I';
const TAG_PUNCT: u8 = b'P';
const TAG_LITERAL: u8 = b'L';
const TAG_STRING_VALUE: u8 = b'S';
const TAG_OPEN: u8 = b'(';
const TAG_CLOSE: u8 = b')';

/// The characters `Punct::new` accepts.
const PUNCT_CHARS: &[u8] = b"=<>!~+-*/%^&|@.,;:#$?'";

const STATUS_TOKENS: i32 = 0;
const STATUS_ABORT: i32 = 1;
const STATUS_OUT_OF_MEMORY: i32 = 2;

extern "C" {
    fn morv_expand(
        input: *const u8,
        input_length: usize,
        output: *mut *mut u8,
        output_length: *mut usize,
    ) -> i32;
    fn morv_free(buffer: *mut u8, length: usize);
}

enum Outcome {
    Tokens(Vec<u8>),
    Abort(String),
}

/// The core's buffer, released by the core however this function is left.
struct CoreBuffer {
    data: *mut u8,
    length: usize,
}

impl CoreBuffer {
    fn bytes(&self) -> &[u8] {
        if self.data.is_null() {
            &[]
        } else {
            // SAFETY: morv_expand handed out `length` initialised bytes at `data`, ours until
            // morv_free.
            unsafe { std::slice::from_raw_parts(self.data, self.length) }
        }
    }
}

impl Drop for CoreBuffer {
    fn drop(&mut self) {
        if !self.data.is_null() {
            // SAFETY: `data` came from morv_expand and is released exactly once.
            unsafe { morv_free(self.data, self.length) }
        }
    }
}

fn expand(input: &[u8]) -> Outcome {
    let mut output = CoreBuffer {
        data: std::ptr::null_mut(),
        length: 0,
    };
    // SAFETY: `input` is valid for its length during the call; the core writes the two out
    // parameters and catches everything it throws.
    let status = unsafe {
        morv_expand(
            input.as_ptr(),
            input.len(),
            &mut output.data,
            &mut output.length,
        )
    };
    match status {
        STATUS_TOKENS => Outcome::Tokens(output.bytes().to_vec()),
        STATUS_ABORT => Outcome::Abort(String::from_utf8_lossy(output.bytes()).into_owned()),
        STATUS_OUT_OF_MEMORY => Outcome::Abort("morv_derive ran out of memory".to_string()),
        other => Outcome::Abort(format!(
            "morv_derive: the C++ core answered with unknown status {}",
            other
        )),
    }
}

fn u32_or_panic(value: usize) -> u32 {
    if value > u32::MAX as usize {
        panic!("morv_derive: input too large ({} exceeds 32 bits)", value);
    }
    value as u32
}

/// Whether `span` has a real source position: spans without one, as macros without positions
/// make, print as `bytes(0..0)`. The debug form is the only test the compiler offers, and it
/// costs a round trip to the compiler and a string, so it is asked only where the core looks.
fn has_source_position(span: Span) -> bool {
    !format!("{:?}", span).ends_with("bytes(0..0)")
}

/// Records `span` in the table and writes its index and whether it has a real source position.
/// The core looks at that only for tokens within attributes (the node span of a display
/// attribute or argument), so only those are asked; every other token is written as having a
/// position, as all tokens of real source do.
fn push_span(buffer: &mut Vec<u8>, spans: &mut Vec<Span>, span: Span, look_up: bool) {
    buffer.extend_from_slice(&u32_or_panic(spans.len()).to_le_bytes());
    buffer.push(if look_up {
        has_source_position(span) as u8
    } else {
        1
    });
    spans.push(span);
}

/// Lets a token's `Display` write its text straight into the buffer, without a `String` per
/// token.
struct TextWriter<'a>(&'a mut Vec<u8>);

impl std::fmt::Write for TextWriter<'_> {
    fn write_str(&mut self, text: &str) -> std::fmt::Result {
        self.0.extend_from_slice(text.as_bytes());
        Ok(())
    }
}

fn push_text(buffer: &mut Vec<u8>, token: &dyn std::fmt::Display) {
    let at = buffer.len();
    buffer.extend_from_slice(&[0; 4]);
    // Writing into a Vec cannot fail.
    let _ = std::fmt::write(&mut TextWriter(buffer), format_args!("{}", token));
    let length = u32_or_panic(buffer.len() - at - 4);
    buffer[at..at + 4].copy_from_slice(&length.to_le_bytes());
}

/// One depth-first pass over the input; the stack of iterators keeps deep nesting off the call
/// stack. Each level knows whether it lies within an attribute.
fn flatten(input: TokenStream) -> (Vec<u8>, Vec<Span>) {
    let mut buffer = Vec::with_capacity(4096);
    let mut spans = vec![Span::call_site()];
    let mut stack = vec![(input.into_iter(), false)];
    // The tree before was `#` (or `#!`), so a bracket group now is an attribute.
    let mut after_pound = false;
    while let Some((top, in_attribute)) = stack.last_mut() {
        let in_attribute = *in_attribute;
        let tree = match top.next() {
            Some(tree) => tree,
            None => {
                stack.pop();
                if !stack.is_empty() {
                    buffer.push(TAG_CLOSE);
                }
                after_pound = false;
                continue;
            }
        };
        match tree {
            TokenTree::Group(group) => {
                let delimiter = group.delimiter();
                let attribute = in_attribute || (after_pound && delimiter == Delimiter::Bracket);
                buffer.push(TAG_OPEN);
                push_span(&mut buffer, &mut spans, group.span(), attribute);
                buffer.push(match delimiter {
                    Delimiter::Parenthesis => 0,
                    Delimiter::Brace => 1,
                    Delimiter::Bracket => 2,
                    Delimiter::None => 3,
                });
                stack.push((group.stream().into_iter(), attribute));
                after_pound = false;
            }
            TokenTree::Ident(ident) => {
                buffer.push(TAG_IDENT);
                push_span(&mut buffer, &mut spans, ident.span(), in_attribute);
                push_text(&mut buffer, &ident);
                after_pound = false;
            }
            TokenTree::Punct(punct) => {
                let ch = punct.as_char();
                buffer.push(TAG_PUNCT);
                push_span(&mut buffer, &mut spans, punct.span(), in_attribute);
                // Punctuation characters are all ASCII.
                buffer.push(ch as u8);
                buffer.push((punct.spacing() == Spacing::Joint) as u8);
                after_pound = ch == '#' || (after_pound && ch == '!');
            }
            TokenTree::Literal(literal) => {
                buffer.push(TAG_LITERAL);
                push_span(&mut buffer, &mut spans, literal.span(), in_attribute);
                push_text(&mut buffer, &literal);
                after_pound = false;
            }
        }
    }
    (buffer, spans)
}

/// Reads the core's output buffer; any malformation is a panic that says so.
struct Reader<'a> {
    bytes: &'a [u8],
    pos: usize,
    spans: &'a [Span],
}

fn malformed(what: &str, at: usize) -> ! {
    panic!(
        "morv_derive: malformed token buffer from the C++ core: {} at byte {}",
        what, at
    )
}

impl<'a> Reader<'a> {
    fn byte(&mut self) -> u8 {
        match self.bytes.get(self.pos) {
            Some(&b) => {
                self.pos += 1;
                b
            }
            None => malformed("truncated record", self.pos),
        }
    }

    fn u32(&mut self) -> usize {
        match self.bytes.get(self.pos..self.pos + 4) {
            Some(&[a, b, c, d]) => {
                self.pos += 4;
                u32::from_le_bytes([a, b, c, d]) as usize
            }
            _ => malformed("truncated record", self.pos),
        }
    }

    fn span(&mut self) -> Span {
        let at = self.pos;
        let index = self.u32();
        match self.spans.get(index) {
            Some(&span) => span,
            None => malformed(
                &format!(
                    "span index {} outside the table of {}",
                    index,
                    self.spans.len()
                ),
                at,
            ),
        }
    }

    fn text(&mut self) -> &'a str {
        let at = self.pos;
        let length = self.u32();
        let end = match self.pos.checked_add(length) {
            Some(end) if end <= self.bytes.len() => end,
            _ => malformed("truncated text", at),
        };
        let text = match std::str::from_utf8(&self.bytes[self.pos..end]) {
            Ok(text) => text,
            Err(_) => malformed("text that is not UTF-8", at),
        };
        self.pos = end;
        text
    }
}

/// Builds the output stream; groups are assembled on an explicit stack.
fn rebuild(bytes: &[u8], spans: &[Span]) -> TokenStream {
    let mut reader = Reader {
        bytes,
        pos: 0,
        spans,
    };
    // Each open group: its delimiter, its span and the trees gathered so far. The bottom entry
    // is the output itself.
    let mut stack: Vec<(Delimiter, Span, Vec<TokenTree>)> =
        vec![(Delimiter::None, Span::call_site(), Vec::new())];
    while reader.pos < bytes.len() {
        let at = reader.pos;
        let tree = match reader.byte() {
            TAG_IDENT => {
                let span = reader.span();
                let text = reader.text();
                TokenTree::Ident(match text.strip_prefix("r#") {
                    Some(raw) => Ident::new_raw(raw, span),
                    None => Ident::new(text, span),
                })
            }
            TAG_PUNCT => {
                let span = reader.span();
                let ch = reader.byte() as char;
                let spacing = match reader.byte() {
                    0 => Spacing::Alone,
                    1 => Spacing::Joint,
                    _ => malformed("bad spacing", at),
                };
                if !PUNCT_CHARS.contains(&(ch as u8)) {
                    malformed(&format!("punctuation {:?}", ch), at);
                }
                let mut punct = Punct::new(ch, spacing);
                punct.set_span(span);
                TokenTree::Punct(punct)
            }
            TAG_LITERAL => {
                let span = reader.span();
                let text = reader.text();
                let mut literal: Literal = match text.parse() {
                    Ok(literal) => literal,
                    Err(_) => malformed(&format!("literal {:?} that does not lex", text), at),
                };
                literal.set_span(span);
                TokenTree::Literal(literal)
            }
            TAG_STRING_VALUE => {
                let span = reader.span();
                let mut literal = Literal::string(reader.text());
                literal.set_span(span);
                TokenTree::Literal(literal)
            }
            TAG_OPEN => {
                let span = reader.span();
                let delimiter = match reader.byte() {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    3 => Delimiter::None,
                    _ => malformed("bad delimiter", at),
                };
                stack.push((delimiter, span, Vec::new()));
                continue;
            }
            TAG_CLOSE => {
                if stack.len() == 1 {
                    malformed("a group closes that never opened", at);
                }
                let (delimiter, span, trees) = stack.pop().unwrap();
                let mut group = Group::new(delimiter, trees.into_iter().collect());
                group.set_span(span);
                TokenTree::Group(group)
            }
            _ => malformed("unknown record", at),
        };
        stack.last_mut().unwrap().2.push(tree);
    }
    if stack.len() != 1 {
        malformed("a group is not closed", reader.pos);
    }
    stack.pop().unwrap().2.into_iter().collect()
}
