// The numbers by which modules bind KVAPI's entry points.
#include "win/library.h"

#define KVAPI_ENTRY(ordinal, function) OrdinalEntry{ordinal, #function}
LAYER_ORDINAL_TABLE(kvapi, KVAPI_ENTRY(2, kvapi_add_appointment), KVAPI_ENTRY(31, kvapi_colour_table),
                    KVAPI_ENTRY(50, kvapi_draw_bitmap), KVAPI_ENTRY(128, kvapi_module_path),
                    KVAPI_ENTRY(132, kvapi_day_to_date), KVAPI_ENTRY(133, kvapi_date_to_day),
                    KVAPI_ENTRY(150, kvapi_delete_appointment), KVAPI_ENTRY(152, kvapi_delete_appointment_by_id),
                    KVAPI_ENTRY(191, kvapi_file_exists), KVAPI_ENTRY(200, kvapi_remove_local_file),
                    KVAPI_ENTRY(231, kvapi_create_font),
                    KVAPI_ENTRY(272, kvapi_new_appointment), KVAPI_ENTRY(273, kvapi_read_appointment),
                    KVAPI_ENTRY(311, kvapi_format_date), KVAPI_ENTRY(345, kvapi_delete_note),
                    KVAPI_ENTRY(346, kvapi_store_note), KVAPI_ENTRY(348, kvapi_load_note),
                    KVAPI_ENTRY(351, kvapi_note_to_plain_text), KVAPI_ENTRY(360, kvapi_save_appointment),
                    KVAPI_ENTRY(390, kvapi_create_memo_file), KVAPI_ENTRY(391, kvapi_open_memo_file),
                    KVAPI_ENTRY(392, kvapi_write_memo), KVAPI_ENTRY(393, kvapi_read_memo),
                    KVAPI_ENTRY(394, kvapi_delete_memo), KVAPI_ENTRY(395, kvapi_memo_length),
                    KVAPI_ENTRY(396, kvapi_close_memo_file), KVAPI_ENTRY(422, kvapi_serial_type),
                    KVAPI_ENTRY(423, kvapi_next_serial), KVAPI_ENTRY(480, kvapi_occurs_on_day),
                    KVAPI_ENTRY(625, kvapi_confirm_settings_save));
