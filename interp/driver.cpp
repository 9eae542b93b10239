// Global state of the interpreter and one run of a program: loading the text, the first
// procedure frame, compiling and interpreting, and the cleanup that follows every ending.
#include "interp/driver.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "interp/bintree.h"
#include "interp/compiler.h"
#include "interp/dataqueue.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "interp/hooks.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/scanner.h"
#include "interp/trace.h"
#include "interp/variables.h"
#include "values/arith.h"
#include "values/errors.h"

RxFile *rxfile = nullptr;
int32_t RxReturnCode = 0;
const char *_prgname = nullptr;
Lstr *_code = nullptr;
bool RxFreeMainScope = true;

ProcFrame *_Proc = nullptr;
int32_t _Proc_size = 0;
int32_t _rx_proc = -1;
int32_t _procidcnt = 1;

namespace {

constexpr int32_t kBufferText = 250;  // initial room of the token and message buffers
constexpr char kStdinName[] = "<STDIN>";
constexpr unsigned char kCtrlZ = 0x1A;

// The fixed names and values, interned in this order.
struct Constant {
  BinLeaf **leaf;
  const char *text;
};
const Constant kConstants[] = {
    {&HaltStr, "HALT"},       {&OneStr, "1"},
    {&NullStr, ""},           {&ZeroStr, "0"},
    {&ErrorStr, "ERROR"},     {&ResultStr, "RESULT"},
    {&NoValueStr, "NOVALUE"}, {&NotReadyStr, "NOTREADY"},
    {&SiglStr, "SIGL"},       {&RCStr, "RC"},
    {&SyntaxStr, "SYNTAX"},   {&SystemStr, "SYSTEM"},
};

void FreeFile(RxFile *file) {
  Lfreebuf(&file->name);
  Lfreebuf(&file->text);
  delete file;
}

// Ends with a NUL just behind the text.
void Terminate(Lstr *text) {
  Lfx(text, static_cast<uint64_t>(text->len) + 1);
  text->buf[text->len] = '\0';
}

// Opens frame 0 for the main program.
void PushMainFrame(const Lstr *args, const char *environment) {
  _rx_proc = 0;
  ProcFrame &f = _Proc[0];
  f = ProcFrame{};
  f.id = _procidcnt++;
  f.calltype = CALL_MAIN;
  f.retpos = 0;
  f.rettop = -1;
  f.stackbase = -1;
  f.scope = RxScopeMalloc();
  if (args->len > 0) {
    f.args.n = 1;
    f.args.a[0] = const_cast<Lstr *>(args);
  }
  f.env = Lalloc();
  if (environment) {
    Lscpy(f.env, environment);
  } else {
    Lstrcpy(f.env, &SystemStr->key);
  }
  BinLeaf *const labels[COND_COUNT] = {ErrorStr, HaltStr, NoValueStr, NotReadyStr, SyntaxStr};
  for (int i = 0; i < COND_COUNT; i++) f.labels[i] = &labels[i]->key;
  f.digits = NUMERIC_DIGITS;
  f.fuzz = 0;
  f.form = 0;
  f.traps = 0;
  f.codelen = 0;
  f.trace = TRACE_N;
  f.interactive = 0;
}

// Ends every frame still open, the main program's last. A frame releases its scope and its
// environment only when they are its own, not shared with its caller.
void PopAllFrames() {
  while (_rx_proc >= 0) {
    ProcFrame &f = _Proc[_rx_proc];
    const ProcFrame *caller = _rx_proc > 0 ? &_Proc[_rx_proc - 1] : nullptr;
    if (f.scope && (!caller || f.scope != caller->scope) && (caller || RxFreeMainScope)) {
      RxScopeFree(f.scope);
      delete f.scope;
    }
    if (f.env && (!caller || f.env != caller->env)) _Lfree(f.env);
    f.scope = nullptr;
    f.env = nullptr;
    _rx_proc--;
  }
}

void Cleanup() {
  while (RxFile *file = rxfile) {
    rxfile = file->next;
    FreeFile(file);
  }
  RxDoneCompile();
  PopAllFrames();
  RxHaltIgnore();
}

}  // namespace

void RxInitialize(const char *prgname) {
  _prgname = prgname;
  Linit(Rerror);
  Lfx(&symbolstr, kBufferText);
  Lfx(&errmsg, kBufferText);
  _procidcnt = 1;
  while (StackList.items > 0) DeleteStack();
  CreateStack();
  rxfile = nullptr;
  _code = Lalloc();
  CompileClause = nullptr;
  _rx_proc = -1;
  _Proc_size = PROC_GROWTH;
  _Proc = static_cast<ProcFrame *>(std::calloc(_Proc_size, sizeof(ProcFrame)));
  if (!_Proc) Lraise(5, 0);
  RxInitInterpret();
  RxHooks.start();
  RxInitVariables();
  _labels = BinTree{};
  Litterals = BinTree{};
  for (const Constant &c : kConstants) {
    Ltemp text;
    Lscpy(text, c.text);
    *c.leaf = _Add2Lits(text, 0);
  }
}

int RxProcResize() {
  int32_t size = _Proc_size + PROC_GROWTH;
#ifdef QUILL16
  // Frame numbers are 16-bit in the real-mode build.
  if (size > INT16_MAX) Lraise(5, 0);
#endif
  auto *grown = static_cast<ProcFrame *>(std::realloc(_Proc, size * sizeof(ProcFrame)));
  if (!grown) Lraise(5, 0);
  std::memset(grown + _Proc_size, 0, PROC_GROWTH * sizeof(ProcFrame));
  _Proc = grown;
  _Proc_size = size;
  return 0;
}

RxSource RxReadSource(std::FILE *stream, Lstr *text, uint64_t limit) {
  std::string raw;
  char chunk[65536];
  size_t n;
  // Text mode: a Ctrl-Z ends the text (anything behind it, such as appended object code, is
  // not program text), so reading stops there; an endless stream ends at the size limit, or
  // earlier when memory runs out.
  try {
    while ((n = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
      const void *ctrlz = std::memchr(chunk, kCtrlZ, n);
      size_t take = ctrlz ? static_cast<size_t>(static_cast<const char *>(ctrlz) - chunk) : n;
      if (raw.size() + take > limit) return RxSource::TooLarge;
      raw.append(chunk, take);
      // One end of file ends the text: on a terminal another read would wait for a second
      // Ctrl-D.
      if (ctrlz || n < sizeof chunk) break;
    }
  } catch (const std::bad_alloc &) {
    return RxSource::TooLarge;
  }
  if (std::ferror(stream)) return RxSource::Failed;
  // CR LF is a line end like LF.
  size_t out = 0;
  for (size_t i = 0; i < raw.size(); i++) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    raw[out++] = raw[i];
  }
  Lbcpy(text, raw.data(), out);
  return RxSource::Read;
}

void RxRunError(const char *name, int errn, int subno,
                std::initializer_list<const Lstr *> inserts) {
  Ltemp message;
  Lerrortext(message, errn, subno, inserts);
  std::fflush(stdout);
  std::fprintf(stderr, "Error %d running \"%s\": %.*s\n", errn, name,
               static_cast<int>(message->len), message->buf);
}

void RxSetFileName(RxFile *file, const char *name) {
  Lscpy(&file->name, name);
  Terminate(&file->name);
#ifdef QUILL16
  const char *text = file->name.buf;
  const uint32_t len = file->name.len;
  uint32_t dot = len;
  for (uint32_t i = len; i > 0; i--) {
    if (text[i - 1] == '.') {
      dot = i - 1;
      break;
    }
  }
  file->filetype = dot < len ? text + dot : nullptr;
  uint32_t part = 0;
  for (uint32_t i = dot; i > 0; i--) {
    if (text[i - 1] == '/' || text[i - 1] == '\\') {
      part = i;
      break;
    }
  }
  file->filepart = text + part;
  return;
#endif
  file->filetype = nullptr;
  // The last "." anywhere counts, also one in a directory part when the file part has none.
  for (uint32_t i = file->name.len; i > 0; i--) {
    if (file->name.buf[i - 1] == '.') {
      file->filetype = file->name.buf + i;
      break;
    }
  }
}

#ifdef QUILL16
void RxFileLabel(const RxFile *file, Lstr *label) {
  const char *end = file->name.buf + file->name.len;
  const char *part = file->filepart ? file->filepart : end;
  const char *dot = static_cast<const char *>(std::memchr(part, '.', end - part));
  Lbcpy(label, part, (dot ? dot : end) - part);
  Lupper(label);
}
#endif

int RxLoadFile(RxFile *file) {
  // The name's own bytes, whether or not its record is terminated; a NUL cannot be in a path.
  std::string name(file->name.buf ? file->name.buf : "", file->name.len);
  if (name.empty() || name.find('\0') != std::string::npos) return 0;
  std::FILE *f = std::fopen(name.c_str(), "rb");
  if (!f) return 0;
  Ltemp text;
  RxSource read = RxReadSource(f, text);
  std::fclose(f);
  if (read != RxSource::Read) {
    errno = read == RxSource::TooLarge ? EFBIG : EIO;
    return 0;
  }
  Lstrcpy(&file->text, text);
  return 1;
}

void RxWordsProgram(Lstr *text, char *const *words, int count, bool wrapper) {
  // The loop reads each line into LINEIN and ends once a read meets the end of input with
  // nothing read, so that a last line without a line feed is still processed.
  Lscpy(text, wrapper ? "do forever;linein=read();if eof(0) & linein=='' then exit;" : "");
  for (int i = 0; i < count; i++) {
    if (i > 0) Lcat(text, " ");
    Lcat(text, words[i]);
  }
  if (wrapper) Lcat(text, ";end");
}

int RxRun(const char *filename, const Lstr *program, const Lstr *args, const Lstr *trace,
          const char *environment) {
  Ltemp argument;  // the frame's argument, owned by the run
  try {
    auto *file = new RxFile{};
    rxfile = file;
    if (filename) {
      RxSetFileName(file, filename);
      errno = 0;
      if (!RxLoadFile(file)) {
        bool toolarge = errno == EFBIG;
        if (toolarge) {
          RxRunError(filename, 5, 0);
        } else {
          std::fflush(stdout);
          std::fprintf(stderr, "Error %d running \"%s\": File not found\n", 58, filename);
        }
        rxfile = nullptr;
        FreeFile(file);
        return toolarge ? 5 : 1;
      }
    } else {
      RxSetFileName(file, kStdinName);
      if (program) Lstrcpy(&file->text, program);
    }
    Terminate(&file->text);
    if (args) Lstrcpy(argument, args);
    PushMainFrame(argument, environment);
    if (trace && trace->len > 0) TraceSet(trace);
    RxInitCompile(file, nullptr);
    RxCompile();
    if (RxReturnCode == 0) RxInterpret();
  } catch (const RxJump &) {
    // An error report (or a jump that found no trap point of its own) ends the run here.
  }
  Cleanup();
  return RxReturnCode;
}

void RxFinalize() {
  Lfreebuf(&symbolstr);
  Lfreebuf(&errmsg);
  RxDoneInterpret();
  std::free(_Proc);
  _Proc = nullptr;
  _Proc_size = 0;
  while (StackList.items > 0) DeleteStack();
  if (_code) {
    _Lfree(_code);
    _code = nullptr;
  }
  RxHooks.end();
  BinDisposeLeaf(&Litterals, Litterals.root, RxLitFree);
  BinDisposeLeaf(&_labels, _labels.root, RxLitFree);
  for (const Constant &c : kConstants) *c.leaf = nullptr;
  RxDoneVariables();
  RxHooks.dropRegistered();
}
