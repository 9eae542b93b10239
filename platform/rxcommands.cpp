// pcsim's commands for the resident REXX stand-in: installing it, its faults, the console
// stack, the VARVAULT Manager, and `call` reaching its function packages.
#include <algorithm>

#include "platform/dos.h"
#include "platform/rxstandin.h"
#include "platform/session.h"
#include "platform/standins.h"

namespace pc {

// ---- pcsim -----------------------------------------------------------------------------------

namespace {

// A word that parse_number cannot read becomes -1, so bad syntax and a number out of range end in
// the same StandinError. Repeating the install on the same interrupt is accepted, as
// install_resident_rexx then hands back the object already there.
void install_command(Machine& m, const std::string& args) {
  uint8_t vector = 0x60;
  auto w = split_words(args);
  if (w.size() > 1) throw StandinError("one argument at most: the interrupt number in hex");
  if (w.size() == 1) {
    long v = 0;
    try {
      v = parse_number(w[0], 16);
    } catch (const CommandError&) { v = -1; }
    if (v < 0x40 || v > 0xFF) throw StandinError("the interrupt is 40 to FF (hex)");
    vector = uint8_t(v);
  }
  install_resident_rexx(m, vector);
}

ResidentRexx& need(Session& s) {
  auto rx = find_resident_rexx(*s.m);
  if (!rx) throw CommandError("the resident REXX is not installed (install rxint)");
  return *rx;
}

// Flushing stderr first keeps the two streams in order on a shared console. The length comes from
// the string, so a NUL inside it does not cut the output.
void say(const std::string& s) {
  fflush(stderr);
  fwrite(s.data(), 1, s.size(), stdout);
  fflush(stdout);
}

// A result as a REXX program would see it: text in quotes, or hexadecimal when it holds
// characters that are not printable.
std::string shown(const std::string& v) {
  // The cast makes bytes from 80h up count as plain characters. An empty string also passes and
  // shows as "", while "A" followed by a carriage return shows as '410D'x.
  bool plain = std::all_of(v.begin(), v.end(), [](char c) { return uint8_t(c) >= 32 && c != 127; });
  if (plain) return "\"" + v + "\"";
  std::string h = "'";
  char b[4];
  for (char c : v) {
    snprintf(b, sizeof b, "%02X", uint8_t(c));
    h += b;
  }
  return h + "'x";
}

void cmd_rxint(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  ResidentRexx& rx = need(s);
  // The count includes the operation itself, so an operation without an argument wants 1.
  auto want = [&](size_t n, const char* usage) {
    if (w.size() != n) throw CommandError(std::string("rxint ") + usage);
  };
  if (w.empty()) throw CommandError("rxint: what?");
  const std::string& op = w[0];
  if (op == "pool") {
    want(2, "pool FFFD|FFFE|ok|none");
    // Both fields are reset here because serve_varpool tests has_pool before pool_ax; a forced
    // code has no effect while has_pool is false.
    if (w[1] == "ok") {
      rx.pool_ax = 0;
      rx.has_pool = true;
    } else if (w[1] == "none") {
      rx.has_pool = false;
    } else {
      long v = parse_number(w[1], 16);
      // With FFFD the variable requests get the same answer as with "none", but the pool status
      // request still reports an address, since that depends on has_pool alone.
      if (v != 0xFFFD && v != 0xFFFE) throw CommandError("rxint pool: FFFD or FFFE");
      rx.pool_ax = uint16_t(v);
    }
  } else if (op == "flags") {
    want(2, "flags <hex>");
    // Forcing 1 (not found) or 8 (bad name) also keeps serve_varpool from reading or setting the
    // variable; forcing 4 only marks the request as truncated.
    rx.pool_flags = uint8_t(parse_number(w[1], 0, 0xFF, "rxint flags", 16));
  } else if (op == "active" || op == "inactive") {
    want(1, "active|inactive");
    rx.active = op == "active";
  } else if (op == "capacity") {
    want(2, "capacity <characters>");
    // Lowering the capacity below what is stacked discards nothing: further characters are refused
    // until the keyboard has taken enough of them.
    rx.stack_capacity = size_t(parse_number(w[1], 0, 65535, "rxint capacity"));
  } else if (op == "stackmanager") {
    want(2, "stackmanager 0|1|none");
    // With -1 both the presence test and the line count are treated as unknown requests, so they
    // return with carry set and leave a log line.
    rx.stack_answer = w[1] == "none" ? -1 : int(parse_number(w[1], 0, 1, "rxint stackmanager"));
  } else if (op == "refuse") {
    want(2, "refuse <hex AX>|ok");
    // Zero is outside the range because register_ax uses it for "no forced answer".
    rx.register_ax = w[1] == "ok" ? 0 : uint16_t(parse_number(w[1], 1, 0xFFFF, "rxint refuse", 16));
  } else if (op == "ok") {
    want(1, "ok");
    // Only the injected answers are reset; the capacity, the stacked characters, the packages and
    // the log stay as they are.
    rx.pool_ax = 0;
    rx.pool_flags = 0;
    rx.active = rx.has_pool = true;
    rx.stack_answer = 0;
    rx.register_ax = 0;
  } else if (op == "packages") {
    want(1, "packages");
    for (auto& p : rx.packages) {
      // The entry and the data segment are read from the package's block in memory on each
      // listing, so a change made after registration shows here.
      std::string line = p.name + " block " + where(p.block) + " entry " +
                         where(rdfar(*s.m, p.block + pkgblk::entry)) + " data " +
                         hex4(rd16(*s.m, p.block + pkgblk::data_seg));
      if (p.has_ems)
        line += " EMS handle " + hex4(rd16(*s.m, p.ems_record)) + " pages " +
                std::to_string(rd16(*s.m, p.ems_record + 2));
      say(line + "\n");
    }
  } else if (op == "log") {
    want(1, "log");
    for (auto& l : rx.log) say(l + "\n");
    rx.log.clear();
  } else {
    throw CommandError("rxint: unknown operation " + op);
  }
}

void cmd_stack(Session& s, const std::string& rest) {
  ResidentRexx& rx = need(s);
  std::string r = trim(rest);
  auto sp = r.find_first_of(" \t");
  std::string op = r.substr(0, sp), arg = sp == std::string::npos ? "" : r.substr(sp + 1);
  if (op.empty()) {
    for (auto& l : stack_lines(rx)) say("\"" + l + "\"\n");
  } else if (op == "queue" || op == "push") {
    std::string line = parse_value(arg);
    // The extra 1 is the carriage return: an empty stack of capacity 2048 takes a line of 2047
    // characters. Testing before inserting means a line goes in whole or not at all.
    if (rx.stack.size() + line.size() + 1 > rx.stack_capacity)
      throw CommandError("stack: the console stack is full");
    if (op == "queue") {
      rx.stack.insert(rx.stack.end(), line.begin(), line.end());
      rx.stack.push_back('\r');
    } else {
      // The carriage return goes in first so that it ends up behind the line: pushing AB in front
      // of X gives A, B, return, X.
      rx.stack.push_front('\r');
      rx.stack.insert(rx.stack.begin(), line.begin(), line.end());
    }
  } else if (op == "clear") {
    rx.stack.clear();
  } else {
    throw CommandError("stack [queue <value> | push <value> | clear]");
  }
}

void cmd_vault(Session& s, const std::string& rest) {
  ResidentRexx& rx = need(s);
  auto w = split_words(rest);
  if (w.empty()) throw CommandError("vault load [kb] [ems] [drive X] | unload | show");
  if (w[0] == "load") {
    unsigned kb = vault_default_kb;
    bool ems = false;
    char drive = 'C';
    // Options may come in any order and a later one replaces an earlier one. A "drive" without a
    // single letter after it falls through to the number branch.
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "ems")
        ems = true;
      else if (w[i] == "drive" && i + 1 < w.size() && w[i + 1].size() == 1 && isalpha(uint8_t(w[i + 1][0])))
        drive = w[++i][0];
      else
        kb = unsigned(parse_number(w[i], 1, 64, "vault load: kilobytes"));
    }
    // vault_load unloads the present vault before it checks anything, so a failed load leaves
    // none.
    std::string err = vault_load(*s.m, rx, kb, ems, drive);
    if (!err.empty()) throw CommandError("vault load: " + err);
  } else if (w[0] == "unload" && w.size() == 1) {
    vault_unload(*s.m, rx);
  } else if (w[0] == "show" && w.size() == 1) {
    if (rx.vault.null()) {
      say("vault not loaded\n");
      return;
    }
    Machine& m = *s.m;
    FarPtr a = rx.vault;
    // The values come from the area in memory, not from the load options, so what a program has
    // written there is what shows. The group field is 64 bytes, from offset 10 to 74.
    say("vault at " + where(a) + ": memory " + hex4(rd16(m, a + vault::mem_seg)) + ":" +
        hex4(rd16(m, a + vault::mem_off)) + " " + std::to_string(rd16(m, a + vault::mem_kb)) +
        "K" + (rd8(m, a + vault::ems) ? " EMS" : "") + ", drive " +
        std::string(1, char(rd8(m, a + vault::drive))) + ", initialized " +
        std::to_string(rd8(m, a + vault::initialized)) + ", group \"" +
        far_string(m, a + vault::group, 64) + "\"\n");
  } else {
    throw CommandError("vault load [kb] [ems] [drive X] | unload | show");
  }
}

// `call NAME args` reaches the packages first, as a REXX program's external call does.
bool call_function(Session& s, const std::string& name,
                   const std::vector<std::optional<std::string>>& args) {
  auto rx = find_resident_rexx(*s.m);
  if (!rx) return false;
  PackageCall c = call_package(*s.m, *rx, name, args);
  // No answer and no problem means that no package knows the function, and false leaves the call
  // unclaimed. A problem here means the packages could not be asked properly, so it ends the
  // command.
  if (!c.answered) {
    if (!c.problem.empty()) throw CommandError("call " + name + ": " + c.problem);
    return false;
  }
  std::string line = "code " + std::to_string(c.code);
  // An empty result is shown for code 0, where it is a real value, and left out for other codes.
  if (c.code == 0 || !c.result.empty()) line += " result " + shown(c.result);
  if (c.length < 0) line += c.freed ? " (DOS block freed)" : " (DOS block)";
  say(line + "\n");
  // The line is printed before the throw so that the code and result are seen even when, for
  // example, freeing the result's block failed.
  if (!c.problem.empty()) throw CommandError("call " + name + ": " + c.problem);
  return true;
}

FunctionServerRegistrar package_calls(call_function);
StandinRegistrar rxint_standin("rxint", install_command,
                               "[hex interrupt]: the resident REXX on its interrupt (60 when not "
                               "given), with the variables of rexx");
PcsimCommand rxint_commands[] = {
    {"rxint", cmd_rxint,
     "pool FFFD|FFFE|none|ok | flags <hex> | active | inactive | capacity <n> | "
     "stackmanager 0|1|none | refuse <hex>|ok | ok | packages | log: the resident REXX"},
    {"stack", cmd_stack, "[queue <value> | push <value> | clear]: the console stack"},
    {"vault", cmd_vault, "load [kb] [ems] [drive X] | unload | show: the VARVAULT Manager"},
};

}  // namespace

}  // namespace pc
