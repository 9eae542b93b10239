// Reading and editing a window's input fields, and the REXX variables behind them.
#pragma once

#include <string>

#include "panelkit/panelkit.h"

namespace panelkit {

enum ReadResult { READ_DONE = 0, READ_CANCELLED = 1, READ_FAILED = 2 };

// Shows the fields, edits them from the keyboard and stores them.  activation: nonzero at the
// start lets any key the editing does not use end the read; it receives that key.  text: the
// start field's text (NUL-terminated), shown at the start and written back at the end; null
// when the field's variable holds it.  READ_FAILED when a field's variable cannot be stored.
int win_read_fields(Panelkit& pk, FarPtr w, FarPtr start, uint16_t& activation, bool several,
                    FarPtr text);
int win_get_input(Panelkit& pk, FarPtr w, const std::string& prompt, FarPtr answer, int maxlen,
                  int row, int col, uint8_t attr, uint8_t pad, uint16_t& activation);
std::string field_text(Panelkit& pk, FarPtr w, FarPtr f);

// The variable pool of the resident REXX: true when the variable was stored.
bool rexx_set_var(Panelkit& pk, const std::string& name, const std::string& value);
// The value's length delivered into buf, or 0 when the pool does not give it.
uint32_t rexx_fetch_var(Panelkit& pk, const std::string& name, FarPtr buf, uint32_t size);
bool valid_variable_name(const std::string& name);

}  // namespace panelkit
