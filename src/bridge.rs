// The bridge between rustc and the C++ core: the input stream flattened into one buffer (spans
// stay here, in a table the buffer refers to by index), the core called once (twice for a
// compile error that points at an attribute, when the core needs to know which of its tokens
// have a source position), and its answer rebuilt into the output stream. The buffer layout is
// described in src/tokens/wire.hpp.
//
// build.rs compiles this file optimised, as a crate of its own that src/lib.rs uses: proc macros
// are mostly built in debug profiles, where this code would run several times slower. When that
// cannot be done, src/lib.rs includes this file as a module instead, so it is written to work as
// either (no inner attributes, every name reached through `proc_macro`).

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// The C ABI entry points of the core (src/lib/c_abi.hpp).
pub struct Core {
    pub expand: unsafe extern "C" fn(*const u8, usize, *mut *mut u8, *mut usize) -> i32,
    pub free: unsafe extern "C" fn(*mut u8, usize),
}

/// The derive: the input flattened, the core called (twice when it asks for source positions),
/// its answer made into the output stream or the panic of an aborted expansion.
pub fn derive(i: TokenStream, core: &Core) -> TokenStream {
    let mut input = flatten(i);
    let mut answer = expand(core, &input.buffer);
    if answer.status == STATUS_NEEDS_POSITIONS {
        input.look_up_positions();
        answer = expand(core, &input.buffer);
    }
    match answer.status {
        STATUS_TOKENS => rebuild(answer.bytes(), &input.spans),
        STATUS_ABORT => panic!("{}", String::from_utf8_lossy(answer.bytes())),
        STATUS_OUT_OF_MEMORY => panic!("morv_derive ran out of memory"),
        STATUS_NEEDS_POSITIONS => {
            panic!("morv_derive: the C++ core asked again for the source positions it was given")
        }
        other => panic!(
            "morv_derive: the C++ core answered with unknown status {}",
            other
        ),
    }
}

const TAG_IDENT: u8 = b'I';
const TAG_PUNCT: u8 = b'P';
const TAG_LITERAL: u8 = b'L';
const TAG_STRING_VALUE: u8 = b'S';
const TAG_OPEN: u8 = b'(';
const TAG_CLOSE: u8 = b')';

const POSITION_NONE: u8 = 0;
const POSITION_REAL: u8 = 1;
const POSITION_NOT_LOOKED_UP: u8 = 2;

const STATUS_TOKENS: i32 = 0;
const STATUS_ABORT: i32 = 1;
const STATUS_OUT_OF_MEMORY: i32 = 2;
const STATUS_NEEDS_POSITIONS: i32 = 3;

/// Which bytes are the characters `Punct::new` accepts.
const PUNCT_CHARS: [bool; 128] = {
    let chars = b"=<>!~+-*/%^&|@.,;:#$?'";
    let mut table = [false; 128];
    let mut i = 0;
    while i < chars.len() {
        table[chars[i] as usize] = true;
        i += 1;
    }
    table
};

/// The core's answer: its status and its buffer, released by the core however this is left.
struct Answer<'a> {
    status: i32,
    data: *mut u8,
    length: usize,
    core: &'a Core,
}

impl Answer<'_> {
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

impl Drop for Answer<'_> {
    fn drop(&mut self) {
        if !self.data.is_null() {
            // SAFETY: `data` came from morv_expand and is released exactly once.
            unsafe { (self.core.free)(self.data, self.length) }
        }
    }
}

fn expand<'a>(core: &'a Core, input: &[u8]) -> Answer<'a> {
    let mut answer = Answer {
        status: STATUS_OUT_OF_MEMORY,
        data: std::ptr::null_mut(),
        length: 0,
        core,
    };
    // SAFETY: `input` is valid for its length during the call; the core writes the two out
    // parameters and catches everything it throws.
    answer.status = unsafe {
        (core.expand)(
            input.as_ptr(),
            input.len(),
            &mut answer.data,
            &mut answer.length,
        )
    };
    answer
}

fn u32_or_panic(value: usize) -> [u8; 4] {
    if value > u32::MAX as usize {
        panic!("morv_derive: input too large ({} exceeds 32 bits)", value);
    }
    (value as u32).to_le_bytes()
}

/// Whether `span` has a real source position: spans without one, as macros without positions
/// make, print as `bytes(0..0)`. The debug form is the only test the compiler offers, and it
/// costs a round trip to the compiler and a string.
fn has_source_position(span: Span) -> bool {
    !format!("{:?}", span).ends_with("bytes(0..0)")
}

/// The input as the core reads it, and the span table its records refer to.
struct Input {
    buffer: Vec<u8>,
    spans: Vec<Span>,
    /// Where the buffer holds a position byte not looked up yet, and the span it stands for.
    not_looked_up: Vec<(usize, usize)>,
}

impl Input {
    /// A record's tag, then its span: the index the span gets in the table and its position
    /// byte. The core reads positions only within attributes (the node span of a display
    /// attribute or argument) and only for a compile error, so the compiler is not asked here:
    /// a token within an attribute is marked as not looked up (the core answers that it needs
    /// the positions when they would matter), and every other token as having a position, as
    /// all tokens of real source do.
    fn head(&mut self, tag: u8, span: Span, in_attribute: bool) {
        let index = self.spans.len();
        let [a, b, c, d] = u32_or_panic(index);
        let position = if in_attribute {
            self.not_looked_up.push((self.buffer.len() + 5, index));
            POSITION_NOT_LOOKED_UP
        } else {
            POSITION_REAL
        };
        self.buffer.extend_from_slice(&[tag, a, b, c, d, position]);
        self.spans.push(span);
    }

    /// A token's text, written by its `Display` straight into the buffer.
    fn text(&mut self, token: &dyn std::fmt::Display) {
        let at = self.buffer.len();
        self.buffer.extend_from_slice(&[0; 4]);
        // Writing into a Vec cannot fail.
        let _ = std::fmt::write(&mut TextWriter(&mut self.buffer), format_args!("{}", token));
        let length = u32_or_panic(self.buffer.len() - at - 4);
        self.buffer[at..at + 4].copy_from_slice(&length);
    }

    fn look_up_positions(&mut self) {
        for &(at, index) in &self.not_looked_up {
            self.buffer[at] = if has_source_position(self.spans[index]) {
                POSITION_REAL
            } else {
                POSITION_NONE
            };
        }
        self.not_looked_up.clear();
    }
}

struct TextWriter<'a>(&'a mut Vec<u8>);

impl std::fmt::Write for TextWriter<'_> {
    fn write_str(&mut self, text: &str) -> std::fmt::Result {
        self.0.extend_from_slice(text.as_bytes());
        Ok(())
    }
}

/// One depth-first pass over the input; the stack of iterators keeps deep nesting off the call
/// stack. Each level knows whether it lies within an attribute.
fn flatten(stream: TokenStream) -> Input {
    let mut input = Input {
        buffer: Vec::with_capacity(4096),
        spans: vec![Span::call_site()],
        not_looked_up: Vec::new(),
    };
    let mut stack = vec![(stream.into_iter(), false)];
    // The tree before was `#` (or `#!`), so a bracket group now is an attribute.
    let mut after_pound = false;
    while let Some((top, in_attribute)) = stack.last_mut() {
        let in_attribute = *in_attribute;
        let tree = match top.next() {
            Some(tree) => tree,
            None => {
                stack.pop();
                if !stack.is_empty() {
                    input.buffer.push(TAG_CLOSE);
                }
                after_pound = false;
                continue;
            }
        };
        match tree {
            TokenTree::Group(group) => {
                let delimiter = group.delimiter();
                let attribute = in_attribute || (after_pound && delimiter == Delimiter::Bracket);
                input.head(TAG_OPEN, group.span(), attribute);
                input.buffer.push(match delimiter {
                    Delimiter::Parenthesis => 0,
                    Delimiter::Brace => 1,
                    Delimiter::Bracket => 2,
                    Delimiter::None => 3,
                });
                stack.push((group.stream().into_iter(), attribute));
                after_pound = false;
            }
            TokenTree::Ident(ident) => {
                input.head(TAG_IDENT, ident.span(), in_attribute);
                input.text(&ident);
                after_pound = false;
            }
            TokenTree::Punct(punct) => {
                let ch = punct.as_char();
                input.head(TAG_PUNCT, punct.span(), in_attribute);
                // Punctuation characters are all ASCII.
                let joint = punct.spacing() == Spacing::Joint;
                input.buffer.extend_from_slice(&[ch as u8, joint as u8]);
                after_pound = ch == '#' || (after_pound && ch == '!');
            }
            TokenTree::Literal(literal) => {
                input.head(TAG_LITERAL, literal.span(), in_attribute);
                input.text(&literal);
                after_pound = false;
            }
        }
    }
    input
}

fn malformed(what: &str, at: usize) -> ! {
    panic!(
        "morv_derive: malformed token buffer from the C++ core: {} at byte {}",
        what, at
    )
}

fn span_at(spans: &[Span], index: [u8; 4], at: usize) -> Span {
    let index = u32::from_le_bytes(index) as usize;
    match spans.get(index) {
        Some(&span) => span,
        None => malformed(
            &format!("span index {} outside the table of {}", index, spans.len()),
            at,
        ),
    }
}

/// A text field at the start of `rest`, and what follows it.
fn text_at(rest: &[u8], at: usize) -> (&str, &[u8]) {
    match *rest {
        [a, b, c, d, ref tail @ ..] => {
            let length = u32::from_le_bytes([a, b, c, d]) as usize;
            // Two plain slicings: split_at costs several times more in a debug build.
            let text = match tail.get(..length) {
                Some(text) => text,
                None => malformed("truncated text", at),
            };
            match std::str::from_utf8(text) {
                Ok(text) => (text, &tail[length..]),
                Err(_) => malformed("text that is not UTF-8", at),
            }
        }
        _ => malformed("truncated record", at),
    }
}

/// Builds the output stream; open groups wait on an explicit stack. Records are taken apart
/// with slice patterns, which cost no calls in the debug builds proc macros mostly get.
fn rebuild(bytes: &[u8], spans: &[Span]) -> TokenStream {
    // Each open group: its delimiter, its span and the trees before it in the enclosing one.
    let mut open: Vec<(Delimiter, Span, Vec<TokenTree>)> = Vec::new();
    let mut trees: Vec<TokenTree> = Vec::new();
    let mut rest = bytes;
    loop {
        let at = bytes.len() - rest.len();
        let tree = match *rest {
            [] => break,
            [TAG_IDENT, a, b, c, d, ref tail @ ..] => {
                let span = span_at(spans, [a, b, c, d], at);
                let (text, tail) = text_at(tail, at);
                rest = tail;
                TokenTree::Ident(match *text.as_bytes() {
                    [b'r', b'#', ..] => Ident::new_raw(&text[2..], span),
                    _ => Ident::new(text, span),
                })
            }
            [TAG_PUNCT, a, b, c, d, ch, spacing, ref tail @ ..] => {
                rest = tail;
                let spacing = match spacing {
                    0 => Spacing::Alone,
                    1 => Spacing::Joint,
                    _ => malformed("bad spacing", at),
                };
                if ch >= 128 || !PUNCT_CHARS[ch as usize] {
                    malformed(&format!("punctuation {:?}", ch as char), at);
                }
                let mut punct = Punct::new(ch as char, spacing);
                punct.set_span(span_at(spans, [a, b, c, d], at));
                TokenTree::Punct(punct)
            }
            [TAG_LITERAL, a, b, c, d, ref tail @ ..] => {
                let (text, tail) = text_at(tail, at);
                rest = tail;
                let mut literal: Literal = match text.parse() {
                    Ok(literal) => literal,
                    Err(_) => malformed(&format!("literal {:?} that does not lex", text), at),
                };
                literal.set_span(span_at(spans, [a, b, c, d], at));
                TokenTree::Literal(literal)
            }
            [TAG_STRING_VALUE, a, b, c, d, ref tail @ ..] => {
                let (text, tail) = text_at(tail, at);
                rest = tail;
                let mut literal = Literal::string(text);
                literal.set_span(span_at(spans, [a, b, c, d], at));
                TokenTree::Literal(literal)
            }
            [TAG_OPEN, a, b, c, d, delimiter, ref tail @ ..] => {
                rest = tail;
                let delimiter = match delimiter {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    3 => Delimiter::None,
                    _ => malformed("bad delimiter", at),
                };
                let span = span_at(spans, [a, b, c, d], at);
                open.push((delimiter, span, std::mem::take(&mut trees)));
                continue;
            }
            [TAG_CLOSE, ref tail @ ..] => {
                rest = tail;
                let (delimiter, span, outer) = match open.pop() {
                    Some(group) => group,
                    None => malformed("a group closes that never opened", at),
                };
                let inner = std::mem::replace(&mut trees, outer);
                let mut group = Group::new(delimiter, inner.into_iter().collect());
                group.set_span(span);
                TokenTree::Group(group)
            }
            [TAG_IDENT | TAG_PUNCT | TAG_LITERAL | TAG_STRING_VALUE | TAG_OPEN, ..] => {
                malformed("truncated record", at)
            }
            _ => malformed("unknown record", at),
        };
        trees.push(tree);
    }
    if !open.is_empty() {
        malformed("a group is not closed", bytes.len());
    }
    trees.into_iter().collect()
}
