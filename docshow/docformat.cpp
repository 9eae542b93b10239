// Reading the appended document: trailer and index checks, page records, LZW expansion and
// packed lines. Every count and position is checked against the file before it is used.
#include "docformat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <utility>

namespace {

constexpr int kFirstCode = 256;
constexpr int kLastCode = 8191;
constexpr int kCodesPerBlock = 256;

int16_t get16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
int32_t get32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

// Reads n bytes at 1-based position pos of the document, which ends where the trailer starts
// (or of the whole file, for the trailer itself); false when they are not all there.
bool ReadAt(const DocFile& doc, int64_t pos, void* buf, size_t n, bool trailer = false) {
  int64_t end = trailer ? doc.size : doc.size - kTrailerSize;
  if (pos < 1 || pos - 1 + static_cast<int64_t>(n) > end) return false;
  size_t done = 0;
  while (done < n) {
    ssize_t got = pread(doc.fd, static_cast<char*>(buf) + done, n - done,
                        static_cast<off_t>(pos - 1 + static_cast<int64_t>(done)));
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

[[noreturn]] void damaged(const std::string& why) { throw DocError(false, why); }

// The LZW dictionary: entries 256 to 8191 hold a prefix entry and a last byte.
struct LzwTable {
  uint16_t prefix[kLastCode + 1];
  uint8_t last[kLastCode + 1];
  uint8_t stack[kLastCode + 1];
};

// The work area is made once and kept for the rest of the run.
LzwTable& lzw_work() {
  static std::unique_ptr<LzwTable> work(new LzwTable());
  return *work;
}

int code_width(int n) {
  if (n < 512) return 9;
  if (n < 1024) return 10;
  if (n < 2048) return 11;
  if (n < 4096) return 12;
  return 13;
}

// The line lengths of a compressed page's text: L bytes, then the lines themselves.
void take_text_lines(const std::string& text, int count, PageLines& out) {
  if (static_cast<size_t>(count) > text.size()) damaged("page text shorter than its lines");
  int64_t at = count;
  for (int k = 0; k < count; ++k) {
    int len = static_cast<uint8_t>(text[static_cast<size_t>(k)]);
    if (at + len > static_cast<int64_t>(text.size())) damaged("line beyond its page text");
    out.pos[static_cast<size_t>(k)] = at;
    out.len[static_cast<size_t>(k)] = static_cast<int16_t>(len);
    at += len;
  }
}

}  // namespace

DocFile::~DocFile() {
  if (fd >= 0) close(fd);
}

bool LzwDecode(const uint8_t* in, size_t n, size_t expanded, std::string& out) {
  LzwTable& t = lzw_work();
  out.clear();
  out.reserve(expanded);
  int next = kFirstCode;
  bool wrapped = false;  // entries at and above `next` still hold the previous round's strings
  size_t block = 0;  // byte offset of the current block
  while (out.size() < expanded) {
    int width = code_width(next);
    for (int i = 0; i < kCodesPerBlock && out.size() < expanded; ++i) {
      size_t bit = static_cast<size_t>(i) * static_cast<size_t>(width);
      size_t first = block + bit / 8, lastb = block + (bit + static_cast<size_t>(width) - 1) / 8;
      if (lastb >= n) return false;  // the stream ends before the page does
      uint32_t bits = 0;
      for (size_t b = lastb + 1; b-- > first;) bits = (bits << 8) | in[b];
      int code = static_cast<int>((bits >> (bit % 8)) & ((1u << width) - 1));
      // A code must name a finished entry: in the first round one below `next`, later any
      // entry but the one being redefined and the last, which never receives its byte.
      if (code >= kFirstCode && (code == next || code == kLastCode || (!wrapped && code > next)))
        return false;
      t.prefix[next] = static_cast<uint16_t>(code);
      int x = code, steps = 0;
      while (x >= kFirstCode) {
        x = t.prefix[x];
        if (++steps > kLastCode) return false;  // a redefinition made the chain circular
      }
      if (next > kFirstCode) t.last[next - 1] = static_cast<uint8_t>(x);
      int len = 0;
      for (x = code; x >= kFirstCode; x = t.prefix[x]) t.stack[len++] = t.last[x];
      t.stack[len++] = static_cast<uint8_t>(x);
      while (len > 0 && out.size() < expanded) out += static_cast<char>(t.stack[--len]);
      if (++next > kLastCode) {
        next = kFirstCode;
        wrapped = true;
      }
    }
    block += 32 * static_cast<size_t>(width);
  }
  return true;
}

bool LzwExpand(const std::string& record, std::string& out) {
  if (record.size() < 2) return false;
  const auto* p = reinterpret_cast<const uint8_t*>(record.data());
  size_t expanded = static_cast<uint16_t>(get16(p));
  return LzwDecode(p + 2, record.size() - 2, expanded, out);
}

std::string UnpackLine(const std::string& packed) {
  std::string out;
  size_t n = packed.size();
  for (size_t i = 0; i < n; ++i) {
    auto b = static_cast<uint8_t>(packed[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if (b <= 0xFB) {
      out += ' ';
      out += static_cast<char>(b & 0x7F);
    } else if (b == 0xFC) {
      if (i + 1 < n) out += packed[++i];
    } else if (b == 0xFD || b == 0xFE) {
      if (i + 2 >= n) break;  // a run cut off at the end of the line
      out.append(static_cast<uint8_t>(packed[i + 1]), packed[i + 2]);
      i += 2;
    } else {
      if (i + 1 >= n) break;
      out.append(static_cast<uint8_t>(packed[++i]), ' ');
    }
  }
  return out;
}

int PageLineCount(const DocFile& doc, int page) {
  int lines = doc.index[static_cast<size_t>(page)].lines;
  return lines < 0 ? -lines : lines;
}

void LoadPage(const DocFile& doc, int page, PageLines& out) {
  const PageIndexEntry& e = doc.index[static_cast<size_t>(page)];
  int count = PageLineCount(doc, page);
  out.page = page;
  out.text.clear();
  out.pos.assign(static_cast<size_t>(count), 0);
  out.len.assign(static_cast<size_t>(count), 0);
  if (count == 0) return;  // an empty page needs nothing from its record
  if (doc.trailer.compressed) {
    uint8_t rl[2];
    if (!ReadAt(doc, e.record_pos, rl, 2)) damaged("page record beyond the file");
    auto r = static_cast<uint16_t>(get16(rl));
    std::string record(r, '\0');
    if (!ReadAt(doc, e.record_pos + 2, record.data(), r)) damaged("page record beyond the file");
    if (e.lines > 0) {
      if (!LzwExpand(record, out.text))
        damaged("page " + std::to_string(page) + " does not expand");
    } else {
      out.text = std::move(record);
    }
    take_text_lines(out.text, count, out);
    return;
  }
  std::string table(2 * static_cast<size_t>(count), '\0');
  if (!ReadAt(doc, e.record_pos, table.data(), table.size())) damaged("line table beyond the file");
  int64_t at = e.record_pos + static_cast<int64_t>(table.size());
  for (int k = 0; k < count; ++k) {
    int16_t len = get16(reinterpret_cast<const uint8_t*>(table.data()) + 2 * k);
    int bytes = len < 0 ? -len : len;
    if (at - 1 + bytes > doc.size - kTrailerSize) damaged("line beyond the document");
    out.pos[static_cast<size_t>(k)] = at;
    out.len[static_cast<size_t>(k)] = len;
    at += bytes;
  }
}

std::string PageLine(const DocFile& doc, const PageLines& lines, int k) {
  if (k < 1 || k > static_cast<int>(lines.len.size())) return "";
  int16_t len = lines.len[static_cast<size_t>(k - 1)];
  int64_t pos = lines.pos[static_cast<size_t>(k - 1)];
  if (len == 0) return "";
  if (doc.trailer.compressed)
    return lines.text.substr(static_cast<size_t>(pos), static_cast<size_t>(len));
  std::string bytes(static_cast<size_t>(len < 0 ? -len : len), '\0');
  if (!ReadAt(doc, pos, bytes.data(), bytes.size())) damaged("line no longer readable");
  return len < 0 ? UnpackLine(bytes) : bytes;
}

void DocOpen(DocFile& doc, const std::string& path) {
  doc.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (doc.fd < 0 || fstat(doc.fd, &st) != 0) throw DocError(true, "cannot open " + path);
  doc.size = st.st_size;
  uint8_t t[kTrailerSize];
  if (doc.size < kTrailerSize || !ReadAt(doc, doc.size - kTrailerSize + 1, t, kTrailerSize, true))
    throw DocError(true, "no trailer");
  DocTrailer& tr = doc.trailer;
  tr.signature = static_cast<uint16_t>(get16(t));
  if (tr.signature != kDocSignature) throw DocError(true, "no document signature");
  tr.title.assign(reinterpret_cast<const char*>(t + 14), 39);
  tr.destination.assign(reinterpret_cast<const char*>(t + 100), 18);
  tr.index_pos = get32(t + 118);
  tr.pages = get16(t + 122);
  tr.lines_per_page = get16(t + 124);
  tr.first_line = get32(t + 334);
  tr.title_attr = static_cast<uint16_t>(get16(t + 338));
  tr.mono_attr = static_cast<uint16_t>(get16(t + 340));
  tr.colour_attr = static_cast<uint16_t>(get16(t + 342));
  tr.form_feed = get16(t + 348) != 0;
  tr.case_blind = get16(t + 354) != 0;
  tr.page_numbers = get16(t + 356) != 0;
  tr.separator = get16(t + 366) != 0;
  tr.compressed = get16(t + 368) != 0;

  // The sizes the viewer divides by and caches with: two pages must cover the 23 text rows.
  int n = tr.pages, p = tr.lines_per_page, s = tr.separator ? 1 : 0;
  if (n < 1) damaged("no pages");
  if (p < 1 || p > kMaxLinesPerPage) damaged("bad lines per page");
  if (n > 1 && p + s < kScreenTextRows - 1) damaged("pages too short for the screen");
  int64_t end = doc.size - kTrailerSize;  // the document ends where the trailer starts
  if (tr.index_pos < 1 || tr.index_pos - 1 + 6 * (static_cast<int64_t>(n) + 1) > end)
    damaged("page index beyond the document");
  std::vector<uint8_t> raw(6 * (static_cast<size_t>(n) + 1));
  if (!ReadAt(doc, tr.index_pos, raw.data(), raw.size())) damaged("page index unreadable");
  doc.index.resize(static_cast<size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) {
    PageIndexEntry& e = doc.index[static_cast<size_t>(k)];
    e.record_pos = get32(&raw[6 * static_cast<size_t>(k)]);
    e.lines = get16(&raw[6 * static_cast<size_t>(k) + 4]);
    int limit = k == 0 ? kMessageCount : p;
    if (e.lines < -limit || e.lines > limit || (!tr.compressed && e.lines < 0))
      damaged("page " + std::to_string(k) + " has a bad line count");
  }
  // Each page is read once now, so that a damaged record ends the viewer before it starts.
  // Pages that share a record and line count read alike: that record is read only once, so
  // that a document of many pages over one large record opens at once.
  PageLines probe;
  std::set<std::pair<int64_t, int>> read;
  for (int k = 0; k <= n; ++k) {
    const PageIndexEntry& e = doc.index[static_cast<size_t>(k)];
    if (k > 0 && !read.insert({e.record_pos, e.lines}).second) continue;
    LoadPage(doc, k, probe);
  }
}
