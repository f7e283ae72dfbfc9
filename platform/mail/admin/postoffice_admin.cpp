// postoffice_admin: sets up the users of a post office.
//
//   postoffice_admin DIR add MAILBOX "DISPLAY NAME" [PASSWORD]
//       adds a user; without PASSWORD the first line of standard input is the password (nothing
//       is echoed or printed of it).
//   postoffice_admin DIR list
//       prints "MAILBOX<tab>DISPLAY NAME" for every user.
// Exit status 0 on success, 1 when the post office refuses, 2 for a wrong command line.
#include <cstdio>
#include <iostream>
#include <string>

#include "mail/post_office.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: postoffice_admin DIR add MAILBOX \"DISPLAY NAME\" [PASSWORD]\n"
                 "       postoffice_admin DIR list\n");
    return 2;
}

int AddUser(mail::PostOffice& office, const char* mailbox, const char* displayName, const char* givenPassword) {
    std::string password;
    if (givenPassword != nullptr) {
        password = givenPassword;
    } else if (!std::getline(std::cin, password)) {
        std::fprintf(stderr, "postoffice_admin: no password on standard input\n");
        return 1;
    }
    if (!password.empty() && password.back() == '\r') password.pop_back();
    mail::Status status = office.AddUser(mailbox, displayName, password);
    if (status != mail::Status::ok) {
        std::fprintf(stderr, "postoffice_admin: cannot add %s: %s\n", mailbox, mail::StatusName(status));
        return 1;
    }
    return 0;
}

int ListUsers(const mail::PostOffice& office) {
    auto users = office.Users();
    if (!users) {
        std::fprintf(stderr, "postoffice_admin: cannot read the users of %s\n", office.directory().c_str());
        return 1;
    }
    for (const mail::User& user : *users) std::printf("%s\t%s\n", user.mailbox.c_str(), user.displayName.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    mail::PostOffice office(argv[1]);
    std::string command = argv[2];
    if (command == "add" && (argc == 5 || argc == 6)) {
        return AddUser(office, argv[3], argv[4], argc == 6 ? argv[5] : nullptr);
    }
    if (command == "list" && argc == 3) return ListUsers(office);
    return Usage();
}
