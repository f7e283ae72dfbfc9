// Message ids: the post office's counter written as kMessageIdLength digits, so that text order
// is number order.
#pragma once

#include <string>

#include "mail/post_office.h"

namespace mail {

class LockedCounter;

std::string FormatId(unsigned long long number);
// Takes the next id from the counter into id: damaged when the counter holds no number, failed
// when it is not held or cannot be written.
Status TakeId(LockedCounter& counter, std::string& id);

}  // namespace mail
