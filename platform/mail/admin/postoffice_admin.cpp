// postoffice_admin: sets up the users of a post office. Its command line and exit codes are
// those kPostofficeAdmin tells (postoffice_admin --help).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "mail/post_office.h"

namespace {

constexpr cmdline::Program kPostofficeAdmin{
    "postoffice_admin",
    "usage: postoffice_admin DIR add MAILBOX \"DISPLAY NAME\" [PASSWORD]\n"
    "       postoffice_admin DIR list\n"
    "       postoffice_admin DIR convert\n"
    "       postoffice_admin --help | --version\n",
    "postoffice_admin sets up the users of the post office in the directory DIR, the local post\n"
    "office that the mail library (MAPI.DLL) serves to the users' organisers.\n"
    "\n"
    "Commands:\n"
    "  add MAILBOX \"DISPLAY NAME\" [PASSWORD]\n"
    "                 add a user; without PASSWORD the first line of standard input is the password\n"
    "                 (nothing of it is echoed or printed). A mailbox is 1 to 32 of a-z, 0-9, '.',\n"
    "                 '_' and '-'; a display name 1 to 64 characters\n"
    "  list           print \"MAILBOX<tab>DISPLAY NAME\" for every user\n"
    "  convert        turn the mail of a post office kept in the former \"CORVAN-MAIL 1\" files\n"
    "                 into Maildir messages (the mail library serves no such post office until\n"
    "                 then); a file that cannot be read is left as it was, and the exit code is 1\n"
    "Options:\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "A home is one user's own directory, his organiser's (corvan --help); a site is a directory of\n"
    "group scheduling files shared by the members of its workgroups (made with crewdesk). The post\n"
    "office is shared by its users as a site is; add makes DIR when it is missing and writes only\n"
    "there:\n"
    "  DIR/users         one line per user: mailbox, display name and salted password hash\n"
    "  DIR/post.lock     held while users are added or mail is delivered\n"
    "  DIR/tmp/          files being written (mode 0700)\n"
    "  DIR/mailboxes/    one mailbox per user (mode 0700 each, and the directory itself): a\n"
    "                    Maildir (tmp/, new/, cur/) of MIME messages that any mail tool reads\n"
    "The organisers find the post office in the directory that the environment variable\n"
    "CORVAN_MAPI_POSTOFFICE names.\n"
    "\n"
    "Exit codes: 0 done; 1 the post office refused (a bad or taken name, a damaged users file);\n"
    "2 a wrong command line.\n"};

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

int ConvertMail(mail::PostOffice& office) {
    std::size_t converted = 0;
    mail::Status status = office.ConvertLegacyMail(&converted);
    std::printf("%zu messages converted\n", converted);
    if (status != mail::Status::ok) {
        std::fprintf(stderr, "postoffice_admin: not every message of %s was converted: %s; those are left as they were\n",
                     office.directory().c_str(), mail::StatusName(status));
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
    std::vector<std::string> args;
    if (auto exit = cmdline::ReadOptions(kPostofficeAdmin, std::vector<std::string>(argv + 1, argv + argc), {}, &args))
        return *exit;
    if (args.size() < 2) return cmdline::WrongUsage(kPostofficeAdmin, "give the post office's DIR and a command");
    mail::PostOffice office(args[0]);
    const std::string& command = args[1];
    if (command == "add" && (args.size() == 4 || args.size() == 5))
        return AddUser(office, args[2].c_str(), args[3].c_str(), args.size() == 5 ? args[4].c_str() : nullptr);
    if (command == "list" && args.size() == 2) return ListUsers(office);
    if (command == "convert" && args.size() == 2) return ConvertMail(office);
    if (command == "add" || command == "list" || command == "convert")
        return cmdline::WrongUsage(kPostofficeAdmin, "wrong arguments for " + command);
    return cmdline::WrongUsage(kPostofficeAdmin, "unknown command " + command);
}
