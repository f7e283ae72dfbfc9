// The resource owner's booking list in the host's data set: "WGRESAPT FIL" (WGRESOURCEAPPT
// records) with "WGRESAPT K1" (resource name and serial number), and the serial numbers of the
// bookings, drawn from the host.
#pragma once

#include "groupsched/data/filelayer/indexed_data_file.h"
#include "win/windows.h"

// Opens or creates the pair; the caller deletes it. Null without a host database or when a
// handle is 0.
CIndexedDataFile* OpenResourceApptFile();

// Reads the host's serial type for the bookings ("ResourceSerialType"), once, at OPENMODULE.
void LoadResourceSerialType();
// The next booking serial number of that type; 0 when the host has none to give.
LONG NextResourceSerial();
