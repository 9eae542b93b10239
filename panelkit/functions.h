// The 20 window functions of PANELKIT, the handlers of its function table.
#pragma once

#include "panelkit/panelkit.h"

namespace panelkit {

uint16_t f_open(Panelkit& pk);
uint16_t f_put(Panelkit& pk);
uint16_t f_get(Panelkit& pk);
uint16_t f_read(Panelkit& pk);
uint16_t f_attr(Panelkit& pk);
uint16_t f_close(Panelkit& pk);
uint16_t f_field(Panelkit& pk);
uint16_t f_unfield(Panelkit& pk);
uint16_t f_border(Panelkit& pk);
uint16_t f_clear(Panelkit& pk);
uint16_t f_keys(Panelkit& pk);
uint16_t f_hide(Panelkit& pk);
uint16_t f_unhide(Panelkit& pk);
uint16_t f_scrput(Panelkit& pk);
uint16_t f_scrread(Panelkit& pk);
uint16_t f_scrwrite(Panelkit& pk);
uint16_t f_move(Panelkit& pk);
uint16_t f_size(Panelkit& pk);
uint16_t f_nothing(Panelkit& pk);  // w_scroll and w_cursor: no effect, empty result

}  // namespace panelkit
