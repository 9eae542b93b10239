// Test support: a client of galres and an extension chained on INT 7Ch, written from what a
// client and an extension of the service interface do, and the pcsim commands that drive
// them. The client is a program of its own on the machine (a prefix with its own
// environment, its start block and its callback in its memory); the extension answers
// external-function calls and queries for the functions it is given and logs chain notices.
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/session.h"
#include "platform/standins.h"
#include "resident/galres.h"

namespace {

using pc::CommandError;
using pc::FarPtr;
using pc::Machine;
using pc::Regs;
using pc::Session;

void say(Machine& m, const std::string& text) { pc::host_write(m, 1, text); }

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string hex4(uint16_t v) {
  char b[8];
  std::snprintf(b, sizeof b, "%04X", v);
  return b;
}

// A text as the client shows it: printable bytes as they are, CR, LF and others as <hh>.
std::string shown(const std::string& text) {
  // The angle-bracket form keeps one answer on one output line: a yielded "ver" with its CR and LF
  // shows as "ver<0D><0A>" in quotes.
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "<%02X>", c);
      out += b;
    }
  }
  return out + "\"";
}

// ---- The client ----

constexpr uint16_t kParas = 0x1000;  // prefix and data: 64 KiB
// Offsets in the client's 64 KiB segment. The block starts right behind the 256-byte prefix, the
// fixed fields follow without overlapping, and everything from kScratch up is reused for request
// texts.
constexpr uint16_t kBlock = 0x100;  // StartParams
constexpr uint16_t kRexx = 0x110;
constexpr uint16_t kEnvName = 0x118;
constexpr uint16_t kExt = 0x140;
constexpr uint16_t kCallback = 0x150;
constexpr uint16_t kScratch = 0x160;

// The prepared reply to one callback request. ax is cut to 16 bits when it is given, so -1 goes
// back as FFFF.
struct Answer {
  long ax = 0;
  std::string text;  // request 4: the line stored in the buffer
  bool hasText = false;
};

// The machine owns the client through its attached state, hence the plain pointer back to the
// machine.
struct Client {
  Machine* m = nullptr;
  uint16_t psp = 0;
  // The next free offset for a request text. It only grows until text() takes it back to kScratch.
  uint16_t scratch = kScratch;
  // The start block as the next start passes it.
  bool signature = false;
  // The signature is off until a "block" action turns it on, so a start before that passes no
  // parameters and these names do not count.
  std::string environment = "DOS", extension = "BAT";
  bool anyCommand = false, callback = false;
  std::map<int, Answer> answers;  // per request; without one, -1
  std::multimap<int, std::string> during;  // actions to take inside a callback of a request
};

std::string wordsFrom(const std::vector<std::string>& w, size_t from) {
  std::string out;
  for (size_t i = from; i < w.size(); ++i) out += (i > from ? " " : "") + w[i];
  return out;
}

// Places a NUL-terminated copy of s in the client's own segment, because requests take their texts
// by far pointer. When the space below FFF0h runs out, writing starts again at kScratch over older
// texts, so a returned pointer is good for the request about to be made and not for keeping.
FarPtr text(Client& c, const std::string& s) {
  if (c.scratch + s.size() + 1 > 0xFFF0u) c.scratch = kScratch;
  // Tested after the wrap: a text that does not fit even from kScratch is refused before anything
  // is written.
  if (kScratch + s.size() + 1 > 0xFFF0u) throw CommandError("client: a text of at most 65000 bytes");
  FarPtr at(c.psp, c.scratch);
  pc::far_write(*c.m, at, s);
  pc::wr8(*c.m, at + uint32_t(s.size()), 0);
  c.scratch = static_cast<uint16_t>(c.scratch + s.size() + 1);
  return at;
}

// An INT 7Ch request made by the client: DOS regards the client as the program running.
void request(Client& c, Regs& r) {
  // Saved in a local, so requests nest: one made from inside a callback puts back the value its
  // outer request had set. The catch does the same when the call is left by an exception.
  uint16_t before = c.m->dos->current_psp;
  c.m->dos->current_psp = c.psp;
  try {
    pc::int_call(*c.m, 0x7C, r);
  } catch (...) {
    c.m->dos->current_psp = before;
    throw;
  }
  c.m->dos->current_psp = before;
}

std::string flags(const Regs& r) { return std::string(" CF=") + (r.carry() ? "1" : "0"); }

// Declared ahead because the two call each other: an action makes a request, the request may come
// back as a callback, and the callback runs the actions stored for it.
void action(Client& c, const std::string& line);

// A value, or "size=N": N bytes of "x".
std::string sized(const std::string& value) {
  // "size=5" gives "xxxxx", which makes long values possible without typing them.
  if (value.rfind("size=", 0) == 0)
    return std::string(size_t(pc::parse_number(value.substr(5), 0, 65000, "size")), 'x');
  return pc::parse_value(value);
}

// Runs when galres calls the client's callback address. It logs the request, runs the actions
// waiting for it, then puts the prepared answer into the registers that go back to galres.
void onCallback(Client& c, Regs& r) {
  Machine& m = *c.m;
  // AX is read as signed, so FFFFh is logged as -1.
  int req = static_cast<int16_t>(r.ax);
  std::string what = "callback " + std::to_string(req);
  // Requests 0, 2 and 3 bring a text at DS:DX; request 4 brings a buffer there instead, so its
  // contents are not shown.
  if (req == 0 || req == 2 || req == 3)
    what += " " + shown(pc::far_string(m, FarPtr(r.ds, r.dx), 0xFFFF));
  if (req == 2 || req == 3) what += " bx=" + std::to_string(r.bx);
  if (req == 4) what += " bx=" + std::to_string(r.bx) + " cx=" + std::to_string(r.cx);
  say(m, what + "\n");
  auto range = c.during.equal_range(req);
  // The actions are copied out and erased before the first one runs. An action can cause the same
  // callback again or add to the map, which would repeat actions without end or upset the
  // iteration. Each stored action therefore runs once, in the order it was added.
  std::vector<std::string> todo;
  for (auto it = range.first; it != range.second; ++it) todo.push_back(it->second);
  c.during.erase(range.first, range.second);
  for (const std::string& a : todo) action(c, a);
  // Looked up after the actions, so an "answer" given by one of them already counts for this
  // callback. An answer stays in the map and serves later callbacks too.
  auto it = c.answers.find(req);
  if (it == c.answers.end()) {
    r.ax = 0xFFFF;
    return;
  }
  // The text goes into the buffer without a NUL; its length is told by AX alone.
  if (req == 4 && it->second.hasText) pc::far_write(m, FarPtr(r.ds, r.dx), it->second.text);
  r.ax = static_cast<uint16_t>(it->second.ax);
}

// Returns the machine's one client and builds it on first use, so settings, answers and scratch
// space last from one command to the next.
std::shared_ptr<Client> clientOf(Session& s) {
  if (auto c = pc::state_named<Client>(*s.m, "galres-client")) return c;
  Machine& m = *s.m;
  uint16_t seg = 0, largest = 0, env = 0;
  uint16_t root = m.dos->root_psp;
  std::string image;
  // The client starts with a copy of the root program's variables. Each string ends in a NUL and a
  // further NUL ends the list; two are added so that an empty list is closed as well.
  for (const std::string& v : pc::environment_of(m, root)) image += v + '\0';
  image += std::string(2, '\0');
  // 40h paragraphs give the environment 1 KiB, the limit that the "env" action checks against.
  if (pc::dos_alloc(m, 0x40, root, env, largest) || pc::dos_alloc(m, kParas, root, seg, largest))
    throw CommandError("client: no memory for the client");
  pc::far_fill(m, FarPtr(env, 0), 0, 0x400);
  pc::far_write(m, FarPtr(env, 0), image);
  // The paragraph before a DOS block is its memory control block, with the owner at offset 1. Both
  // blocks were allocated for the root program and now become the client's own.
  pc::wr16(m, FarPtr(static_cast<uint16_t>(env - 1), 1), seg);
  pc::wr16(m, FarPtr(static_cast<uint16_t>(seg - 1), 1), seg);
  FarPtr p(seg, 0);
  pc::far_fill(m, p, 0, 0x10000);
  // Stored low byte first as CD 20, the INT 20h instruction that opens every DOS program prefix.
  pc::wr16(m, p, 0x20CD);
  pc::wr16(m, p + pc::psp::top, static_cast<uint16_t>(seg + kParas));
  pc::wr16(m, p + pc::psp::parent, root);
  // The 20 handle entries are copied from the root program, so the client's handles refer to the
  // same open files, standard output among them.
  for (int h = 0; h < 20; ++h)
    pc::wr8(m, p + uint16_t(pc::psp::jft + h), pc::rd8(m, FarPtr(root, uint16_t(pc::psp::jft + h))));
  pc::wr16(m, p + pc::psp::env, env);
  pc::wr16(m, p + pc::psp::jft_size, 20);
  pc::wrfar(m, p + pc::psp::jft_ptr, FarPtr(seg, pc::psp::jft));
  // An empty command tail: count 0, then the carriage return that ends it.
  pc::wr8(m, p + pc::psp::tail, 0);
  pc::wr8(m, p + pc::psp::tail + 1, '\r');
  auto c = std::make_shared<Client>();
  c->m = &m;
  c->psp = seg;
  pc::far_write(m, FarPtr(seg, kRexx), std::string("REXX"));
  // CBh is a far return, the visible code at the callback address; the work is done by the routine
  // registered for that address.
  pc::wr8(m, FarPtr(seg, kCallback), 0xCB);
  // The routine holds only a weak reference. Ownership stays with the state attached below, and a
  // call after the client is gone does nothing.
  std::weak_ptr<Client> weak = c;
  pc::register_routine(m, FarPtr(seg, kCallback), [weak](Machine&, Regs& r) {
    if (auto self = weak.lock()) onCallback(*self, r);
  });
  pc::attach_state(m, FarPtr(seg, 0), "galres-client", c);
  return c;
}

// Rebuilds the start block from the client's settings just before a start. Its 14 bytes are: word
// 0 the signature pointer, +2 the environment name, +4 the extension, +6 the any-command flag, +8
// the callback mark and +10 the callback's far address.
void writeBlock(Client& c) {
  Machine& m = *c.m;
  FarPtr b(c.psp, kBlock);
  pc::far_fill(m, b, 0, 14);
  pc::wr16(m, b, c.signature ? kRexx : kEnvName);  // any other bytes: no parameters
  pc::far_fill(m, FarPtr(c.psp, kEnvName), 0, 0x28);
  pc::far_write(m, FarPtr(c.psp, kEnvName), c.environment);
  pc::far_fill(m, FarPtr(c.psp, kExt), 0, 8);
  // At most 4 characters go into the 8 cleared bytes, so a NUL always follows the extension.
  pc::far_write(m, FarPtr(c.psp, kExt), c.extension.substr(0, 4));
  pc::wr16(m, b + 2, kEnvName);
  pc::wr16(m, b + 4, kExt);
  pc::wr16(m, b + 6, c.anyCommand ? 1 : 0);
  // Without a callback, +8 to +13 keep the zeros of the fill above.
  if (c.callback) {
    pc::wr16(m, b + 8, 0xAAAA);
    pc::wrfar(m, b + 10, FarPtr(c.psp, kCallback));
  }
}

// The text of a yield: a command line, or the end marker.
std::string yielded(Client& c, const Regs& r) {
  return pc::far_string(*c.m, FarPtr(r.ds, r.dx), 0xFFFF);
}

// Runs a command line handed back, as a DOS client does: through the command processor.
void runLine(Client& c, std::string line) {
  // The line end is removed first, then one at sign: "@dir" with CR LF is run as "dir".
  if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0) line.resize(line.size() - 2);
  // A leading at sign only keeps the command processor from echoing the line.
  if (!line.empty() && line[0] == '@') line.erase(0, 1);
  // Used when the client's environment names no COMSPEC.
  std::string comspec = "C:\\COMMAND.COM";
  for (const std::string& v : pc::environment_of(*c.m, c.psp))
    if (v.rfind("COMSPEC=", 0) == 0) comspec = v.substr(8);
  uint16_t before = c.m->dos->current_psp;
  c.m->dos->current_psp = c.psp;
  int err = pc::exec_program(*c.m, comspec, " -c " + line);
  c.m->dos->current_psp = before;
  if (err) say(*c.m, "client: cannot run the command: DOS error " + std::to_string(err) + "\n");
}

// Makes the AX=0 request: DS:SI is the program name, ES:BX the arguments, DX:DI the start block.
// It only prepares the run; the program's lines come with the run requests after it.
void start(Client& c, const std::vector<std::string>& w, size_t from) {
  if (w.size() <= from) throw CommandError("client start <program> [arguments]");
  writeBlock(c);
  Regs r;
  r.ax = 0;
  FarPtr prog = text(c, w[from]);
  FarPtr args = text(c, pc::parse_value(wordsFrom(w, from + 1)));
  r.ds = prog.seg, r.si = prog.off;
  r.es = args.seg, r.bx = args.off;
  r.dx = c.psp, r.di = kBlock;
  request(c, r);
  say(*c.m, "start: AX=" + hex4(r.ax) + flags(r) + "\n");
}

// One run request; true while the program goes on.
bool runOnce(Client& c, bool execute) {
  // The AX=1 request continues the program until it yields. Carry set means the request failed, a
  // lone 1Ah is the end marker, and anything else is a command line at DS:DX.
  Regs r;
  r.ax = 1;
  request(c, r);
  if (r.carry()) {
    say(*c.m, "run: AX=" + hex4(r.ax) + flags(r) + "\n");
    return false;
  }
  std::string t = yielded(c, r);
  if (t == "\x1A") {
    say(*c.m, "run: end\n");
    return false;
  }
  say(*c.m, "run: " + shown(t) + "\n");
  // The command is run before the next run request, so its effects are there when the REXX program
  // goes on.
  if (execute) runLine(c, t);
  return true;
}

void loop(Client& c) {
  // The limit of 10000 lines ends the loop for a program that never stops yielding.
  for (int i = 0; i < 10000 && runOnce(c, true); ++i) {}
}

// Carries out one action line, typed as a command or stored by "during". Each service action fills
// the registers, makes its request and prints what came back.
void action(Client& c, const std::string& line) {
  auto w = pc::split_words(line);
  if (w.empty()) throw CommandError("client: what?");
  const std::string& op = w[0];
  Machine& m = *c.m;
  Regs r;
  if (op == "start") {
    start(c, w, 1);
  } else if (op == "run") {
    runOnce(c, false);
  } else if (op == "loop") {
    loop(c);
  } else if (op == "go") {
    start(c, w, 1);
    loop(c);
  } else if (op == "child") {
    if (w.size() != 2) throw CommandError("client child <exit code>");
    // Ends a command processor with the given code: "child 3" runs the line "exit 3".
    runLine(c, "exit " + w[1]);
  } else if (op == "stop") {
    FarPtr t = text(c, pc::parse_value(wordsFrom(w, 1)));
    r.ax = 2, r.ds = t.seg, r.si = t.off;
    request(c, r);
    say(m, "stop:" + flags(r) + "\n");
  } else if (op == "fetch") {
    if (w.size() < 2) throw CommandError("client fetch <name>");
    FarPtr t = text(c, pc::parse_value(wordsFrom(w, 1)));
    r.ax = 3, r.ds = t.seg, r.si = t.off;
    request(c, r);
    std::string out = "fetch:" + flags(r);
    // With carry clear, a DX of 0 is shown as such and not followed as a pointer. AX is printed
    // only for a failed fetch.
    if (!r.carry()) out += r.dx ? " " + shown(pc::far_string(m, FarPtr(r.ds, r.dx))) : " DX=0000";
    if (r.carry()) out += " AX=" + hex4(r.ax);
    say(m, out + "\n");
  } else if (op == "store") {
    if (w.size() < 2) throw CommandError("client store <name> <value>");
    FarPtr n = text(c, pc::parse_value(w[1]));  // a name is a value, as fetch reads it
    // The name is one word; all words after it form the value, joined by single blanks, or a
    // "size=N" text.
    FarPtr v = text(c, sized(wordsFrom(w, 2)));
    r.ax = 4, r.ds = n.seg, r.si = n.off, r.es = v.seg, r.bx = v.off;
    request(c, r);
    say(m, "store:" + flags(r) + "\n");
  } else if (op == "queue") {
    // queue <value> [lifo] [bl=N] [bh=N] [cli]
    std::string value;
    bool cli = false;
    r.ax = 6;
    size_t i = 1;
    // Option words are recognised anywhere on the line and the others are joined to the value, so
    // "queue a lifo b" queues "a b" with BL=1.
    for (; i < w.size(); ++i) {
      if (w[i] == "lifo") {
        r.set_bl(1);
      } else if (w[i].rfind("bl=", 0) == 0) {
        r.set_bl(uint8_t(pc::parse_number(w[i].substr(3), 0, 255, "bl")));
      } else if (w[i].rfind("bh=", 0) == 0) {
        r.set_bh(uint8_t(pc::parse_number(w[i].substr(3), 0, 255, "bh")));
      } else if (w[i] == "cli") {
        cli = true;
      } else {
        value += (value.empty() ? "" : " ") + w[i];
      }
    }
    FarPtr t = text(c, sized(value));
    r.ds = t.seg, r.si = t.off;
    // The machine's interrupt state and the flags image in r are set alike before the request. The
    // state is read right after it, to show whether the service left it as it was, and then the
    // earlier state is put back.
    bool was = pc::interrupts_enabled(m);
    if (cli) pc::disable_interrupts(m);
    r.flags = static_cast<uint16_t>(cli ? (r.flags & ~pc::kIF) : (r.flags | pc::kIF));
    request(c, r);
    bool after = pc::interrupts_enabled(m);
    pc::set_interrupt_flag(m, was);
    say(m, "queue: AX=" + hex4(r.ax) + " IF=" + (after ? "1" : "0") + "\n");
  } else if (op == "break") {
    pc::inject_break(m);  // Ctrl-Break, taken at the next poll point
  } else if (op == "irq") {
    // A processor or hardware interrupt at the next poll point (inside a callback: as soon as
    // the callback returns into galres).
    if (w.size() != 2) throw CommandError("client irq <hex vector>");
    pc::InjectedInterrupt irq;
    irq.vector = int(pc::parse_number(w[1], 0, 0xFF, "vector", 16));
    pc::inject_interrupt(m, std::move(irq));
  } else if (op == "check") {
    r.ax = 9;
    request(c, r);
    say(m, "check: AX=" + hex4(r.ax) + flags(r) + "\n");
  } else if (op == "uninstall") {
    r.ax = 0x0A;
    // The word that the uninstall service requires; another BX can be given to see the request
    // refused.
    r.bx = galres::kInstallWord;
    if (w.size() > 1) r.bx = uint16_t(pc::parse_number(w[1], 0, 0xFFFF, "bx", 16));
    request(c, r);
    say(m, "uninstall: AX=" + hex4(r.ax) + flags(r) + "\n");
  } else if (op == "drop") {
    r.ax = 8, r.bx = 0;
    request(c, r);
    say(m, "drop: AX=" + hex4(r.ax) + flags(r) + "\n");
  } else if (op == "block") {
    // Every "block" starts again from the defaults, so options do not add up over several calls.
    // The block in memory changes only at the next start.
    c.signature = true, c.environment = "DOS", c.extension = "BAT";
    c.anyCommand = c.callback = false;
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "none") {
        c.signature = false;
      } else if (w[i].rfind("env=", 0) == 0) {
        c.environment = pc::parse_value(w[i].substr(4));
      } else if (w[i].rfind("ext=", 0) == 0) {
        c.extension = pc::parse_value(w[i].substr(4));
      } else if (w[i] == "any") {
        c.anyCommand = true;
      } else if (w[i] == "callback") {
        c.callback = true;
      } else {
        throw CommandError("client block [none] [env=NAME] [ext=EXT] [any] [callback]");
      }
    }
  } else if (op == "env" && w.size() == 2 && w[1] == "none") {
    // A client without an environment of its own: its prefix names none.
    pc::wr16(m, FarPtr(c.psp, pc::psp::env), 0);
  } else if (op == "env") {
    if (w.size() != 2 || w[1].find('=') == std::string::npos)
      throw CommandError("client env NAME=value | none");
    if (pc::rd16(m, FarPtr(c.psp, pc::psp::env)) == 0)
      throw CommandError("client env: the client has no environment");
    std::vector<std::string> vars = pc::environment_of(m, c.psp);
    // The key keeps its equal sign, so setting PATH= leaves a variable such as PATHEXT= alone.
    // Case counts in the comparison.
    std::string key = w[1].substr(0, w[1].find('=') + 1);
    std::string image;
    bool put = false;
    for (std::string& v : vars) {
      // Replaced in place, so the order of the variables stays; a new name goes to the end.
      if (v.rfind(key, 0) == 0) v = w[1], put = true;
      image += v + '\0';
    }
    if (!put) image += w[1] + '\0';
    image += std::string(2, '\0');
    // Checked before the old environment is cleared, so a refused change leaves it whole.
    if (image.size() > 0x400) throw CommandError("client env: no room");
    uint16_t env = pc::rd16(m, FarPtr(c.psp, pc::psp::env));
    pc::far_fill(m, FarPtr(env, 0), 0, 0x400);
    pc::far_write(m, FarPtr(env, 0), image);
  } else if (op == "answer") {
    // answer <request> <ax> | answer 4 <value> [count=N]
    if (w.size() < 3) throw CommandError("client answer <request> <value> [count=N]");
    int req = int(pc::parse_number(w[1], 0, 4, "request"));
    Answer a;
    // For request 4, a value that starts with a digit or a minus sign is a plain AX, and anything
    // else is a line to store. "answer 4 hello" stores 5 bytes with AX=5; "answer 4 hello count=3"
    // stores the same 5 bytes but reports AX=3.
    if (req == 4 && !(w[2][0] == '-' || std::isdigit(static_cast<unsigned char>(w[2][0])))) {
      std::string value = wordsFrom(w, 2);
      std::string count;
      if (w.back().rfind("count=", 0) == 0) {
        count = w.back().substr(6);
        value = wordsFrom(std::vector<std::string>(w.begin(), w.end() - 1), 2);
      }
      a.text = pc::parse_value(value);
      a.hasText = true;
      a.ax = count.empty() ? long(a.text.size()) : pc::parse_number(count);
    } else {
      a.ax = pc::parse_number(w[2]);
    }
    c.answers[req] = a;
  } else if (op == "during") {
    if (w.size() < 3) throw CommandError("client during <request> <action>");
    int req = int(pc::parse_number(w[1], 0, 4, "request"));
    // Several actions may wait for one request; they run together at its next callback.
    c.during.emplace(req, wordsFrom(w, 2));
  } else {
    throw CommandError("client: unknown action " + op);
  }
}

void cmdClient(Session& s, const std::string& rest) { action(*clientOf(s), rest); }

pc::PcsimCommand clientCommand(
    "client", cmdClient,
    "<action>: a galres client: block [none] [env=] [ext=] [any] [callback], env NAME=value|none, "
    "start PROG [args], run, loop, go PROG [args], child CODE, stop TEXT, fetch NAME, "
    "store NAME VALUE, queue LINE [lifo] [bl=] [bh=] [cli] (a VALUE or LINE size=N is N x), check, uninstall [bx], drop, "
    "answer REQ VALUE [count=N], during REQ ACTION, break, irq NN");

// ---- The extension ----

struct Extension {
  // Like the client, owned by the machine through its attached state.
  Machine* m = nullptr;
  uint16_t seg = 0;
  // Names are kept in upper case, as both the lookup and "galext func" convert them.
  std::map<std::string, std::string> functions;  // name (as called) -> result
};

// Offsets in the extension's 512-byte block: the header, the two short answers, then 256 bytes for
// a result, which fill the block to its end.
constexpr uint16_t kExtHandler = 0x0010;
constexpr uint16_t kExtZero = 0x00F4;
constexpr uint16_t kExtResult = 0x0100;
constexpr uint16_t kExtOne = 0x00F0;

// Entered for every INT 7Ch that reaches the extension. AX=5 calls a function and AX=7 asks
// whether it exists; a known name is answered here and goes no further down the chain. Other
// requests are logged and passed on.
void extensionEntry(Extension& e, Regs& r) {
  Machine& m = *e.m;
  FarPtr header(e.seg, kExtHandler);
  // Read from the header at each call and not remembered from installation, so a link changed in
  // memory takes effect.
  FarPtr before = pc::rdfar(m, header + 2);
  auto passOn = [&] {
    if (!before.null() && pc::has_routine(m, before)) {
      pc::call_handler(m, before, r);
    } else {
      // The end of the chain: nobody knows the function.
      uint16_t ax = r.ax;
      r.ax = 0xFFFF;
      r.set_carry(true);
      if (ax == 5) r.ds = 0, r.si = 0;
      if (ax == 7) r.ds = e.seg, r.si = kExtZero;
    }
  };
  if (r.ax == 5 || r.ax == 7) {
    // SS:BP: the name (offset in DS), the argument count, the offset of the argument offsets.
    FarPtr frame(r.ss, r.bp);
    std::string name = upper(pc::far_string(m, FarPtr(r.ds, pc::rd16(m, frame)), 0xFFFF));
    auto it = e.functions.find(name);
    if (it == e.functions.end()) {
      say(m, "galext: AX=" + hex4(r.ax) + " " + name + " passed on\n");
      return passOn();
    }
    if (r.ax == 7) {
      say(m, "galext: query " + name + "\n");
      r.ds = e.seg, r.si = kExtOne;
      return;
    }
    uint16_t count = pc::rd16(m, frame + 2);
    uint16_t list = pc::rd16(m, frame + 4);
    std::string args;
    // The argument list is an array of words, each an offset in DS; at most 10 are read, the
    // number the frame has room for.
    for (uint16_t i = 0; i < count && i < 10; ++i) {
      uint16_t at = pc::rd16(m, FarPtr(r.ds, static_cast<uint16_t>(list + 2 * i)));
      args += (i ? ", " : "") + shown(pc::far_string(m, FarPtr(r.ds, at), 0xFFFF));
    }
    say(m, "galext: call " + name + "(" + args + ")\n");
    pc::far_fill(m, FarPtr(e.seg, kExtResult), 0, 0x100);
    // Cut to 255 characters, so the cleared 256-byte area always ends in a NUL and nothing of a
    // longer earlier result is left.
    pc::far_write(m, FarPtr(e.seg, kExtResult), it->second.substr(0, 0xFF));
    r.ds = e.seg, r.si = kExtResult;
    return;
  }
  say(m, "galext: AX=" + hex4(r.ax) + " BX=" + hex4(r.bx) + "\n");
  passOn();
}

// An interrupt-sharing header at the start of the extension's block, chained to the vector's
// handler of before.
void extensionInstall(Machine& m, const std::string& args) {
  if (!pc::trim(args).empty()) throw pc::StandinError("galext takes no arguments");
  uint16_t seg = 0, largest = 0;
  if (pc::dos_alloc(m, 0x20, m.dos->root_psp, seg, largest))
    throw pc::StandinError("galext: no memory");
  auto e = std::make_shared<Extension>();
  e->m = &m;
  e->seg = seg;
  FarPtr h(seg, kExtHandler);
  pc::far_fill(m, FarPtr(seg, 0), 0, 0x200);
  // A short jump over the rest of the header: 2 bytes of jump plus 17 lead to offset 19, the
  // header's size. The old handler's address sits at +2 and the sharing signature at +6.
  pc::wr8(m, h, 0xEB);
  pc::wr8(m, h + 1, 17);
  pc::wrfar(m, h + 2, pc::get_vector(m, 0x7C));
  pc::wr16(m, h + 6, 0x424B);
  pc::wr8(m, h + 8, 0x80);
  pc::wr8(m, h + 18, 0xCB);
  pc::far_write(m, FarPtr(seg, kExtOne), std::string("1\0", 2));
  pc::far_write(m, FarPtr(seg, kExtZero), std::string("0\0", 2));
  std::weak_ptr<Extension> weak = e;
  pc::register_routine(m, h, [weak](Machine&, Regs& r) {
    if (auto self = weak.lock()) extensionEntry(*self, r);
  });
  pc::attach_state(m, FarPtr(seg, 0), "galext", e);
  // Set last, when the header, the routine and the state are all in place for the first interrupt.
  pc::set_vector(m, 0x7C, h);
}

pc::StandinRegistrar extensionRegistrar(
    "galext", extensionInstall,
    "an extension on INT 7Ch: answers AX=5 and AX=7 for the functions galext gives it, logs AX=8");

// "galext func NAME value" gives the extension a function; "galext hook NN [shared]" puts a
// handler in front of vector NN that passes everything on, with or without a sharing header,
// and with "log" says so each time.
void cmdGalext(Session& s, const std::string& rest) {
  auto w = pc::split_words(rest);
  Machine& m = *s.m;
  if (w.size() >= 3 && w[0] == "func") {
    auto e = pc::state_named<Extension>(m, "galext");
    if (!e) throw CommandError("galext: not installed");
    e->functions[upper(w[1])] = pc::parse_value(wordsFrom(w, 2));
    return;
  }
  if (w.size() >= 2 && w.size() <= 4 && w[0] == "hook") {
    int vector = int(pc::parse_number(w[1], 0, 0xFF, "vector", 16));
    bool shared = false, log = false;
    for (size_t i = 2; i < w.size(); ++i) {
      if (w[i] == "shared") shared = true;
      else if (w[i] == "log") log = true;
      else throw CommandError("galext hook NN [shared] [log]");
    }
    uint16_t seg = 0, largest = 0;
    if (pc::dos_alloc(m, 0x02, m.dos->root_psp, seg, largest)) throw CommandError("no memory");
    FarPtr h(seg, 0);
    pc::far_fill(m, h, 0, 0x20);
    // Taken before the vector is changed; afterwards it would give the hook itself, which would
    // then call itself.
    FarPtr before = pc::get_vector(m, vector);
    if (shared) {
      pc::wr8(m, h, 0xEB);
      pc::wr8(m, h + 1, 17);
      pc::wrfar(m, h + 2, before);
      pc::wr16(m, h + 6, 0x424B);
      pc::wr8(m, h + 18, 0xCB);
    } else {
      // The jump's address starts at +1, where the shared form has it at +2; the routine below
      // reads the link from the matching place.
      pc::wr8(m, h, 0xEA);  // a far jump, no header
      pc::wrfar(m, h + 1, before);
    }
    pc::register_routine(m, h, [h, shared, log, vector](Machine& mm, Regs& r) {
      // Only the last two digits are shown: vector 7Ch becomes "007C" and prints as "7C".
      if (log) say(mm, "hook " + hex4(uint16_t(vector)).substr(2) + ": AX=" + hex4(r.ax) + "\n");
      FarPtr next = shared ? pc::rdfar(mm, h + 2) : pc::rdfar(mm, h + 1);
      if (!next.null()) pc::call_handler(mm, next, r);
    });
    pc::set_vector(m, vector, h);
    return;
  }
  throw CommandError("galext func NAME VALUE | galext hook NN [shared] [log]");
}

pc::PcsimCommand galextCommand("galext", cmdGalext,
                               "func NAME VALUE | hook NN [shared] [log]: functions of the extension; "
                               "a handler in front of a vector (log: it says when it is called)");

}  // namespace
