# SPDX-License-Identifier: GPL-3.0-or-later
# The light switch and the fields as an assistive tool and a student drive them, every way there
# is, checked in the readings and the records (light_by_reader.py); Orca only keeps the desktop's
# accessibility bus as a reader would. Sourced by run_with_orca.sh.

start_program --seed 7
/usr/bin/python3 "$here/light_by_reader.py" || fail "the light switch or a field did not follow"
