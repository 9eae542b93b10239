PANELKIT under arguments at their limits: huge numbers, places outside the buffer and the
screen, long texts; every call answers at once with a code or a result.

=== huge numbers in every function
install rxint
run panelkit /q
call w_open 1,1,99999999999,99999999999
call w_open 99999999999,1,5,5
call w_open 1,1,5,20
call w_put 1,1,1,'x',99999999999,99999999999
call w_scrwrite 1,5,20,'xyz',99999999999
call w_attr 1,1,1,99999999999,99999999999
call w_clear 1,,,1,1,99999999999,99999999999
call w_scrread 1,1,1,99999999999,'t'
call w_move 1,99999999999,99999999999
call w_field 1,'f',99999999999,1,5
call w_get 1,99999999999,1,5
call w_border 1,99999999999
call w_keys 1,'J','L','E'
call w_size 1
--- stdout
code 4
code 0 result ""
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "                                                                                                    "
code 0 result "0"
code 0 result "0"
code 4
code 6
code 0 result "1"
code 0 result "5 20"

=== places outside the window and empty texts
install rxint
run panelkit /q
call w_open 2,2,3,5
call w_put 1,4,1,'below'
call w_put 1,1,6,'right'
call w_put 1,1,1,''
call w_scrput 1,9,9,'ab'
call w_scrread 1,9,9,2
call w_attr 1,1,9,3,7
call w_clear 1,7,' ',9,9
call w_scrput 1,1,1,'','b'
screen
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result ""
code 0 result "1"
code 0 result "1"
code 0 result "1"
