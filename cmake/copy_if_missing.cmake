# SPDX-License-Identifier: GPL-3.0-or-later
# Copies SRC to DST unless DST exists: the city files beside the program are
# the user's to change, and a rebuild must not overwrite what they added.
if(NOT EXISTS "${DST}")
    file(COPY_FILE "${SRC}" "${DST}")
endif()
