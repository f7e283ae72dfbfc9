// Walking the entries of a request key file that share a beginning, and finding the place again
// after the files were closed and opened.
#pragma once

#include <string>

#include "win/windows.h"

class RequestKeyWalk {
public:
    // Walks handle's entries whose keys begin with prefix; keyLength is the file's key length.
    RequestKeyWalk(WORD handle, std::string prefix, int keyLength);

    // The first entry of the walk; false when there is none.
    bool First();
    // The entry after the current one.
    bool Next();
    // The first entry after (key, recordNumber) in key order: where a walk goes on when its
    // handle is new or its entry was deleted. The key is taken by value: a walk goes on after
    // its own Key(), which the find overwrites.
    bool After(std::string key, LONG recordNumber);

    const std::string& Key() const { return m_key; }
    LONG RecordNumber() const { return m_recordNumber; }

private:
    bool Found(int result);

    WORD m_handle;
    std::string m_prefix;
    int m_keyLength;
    std::string m_key;
    LONG m_recordNumber = 0;
};
