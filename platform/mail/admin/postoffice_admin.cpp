// postoffice_admin: sets up the users and the address lists of a post office. Its command line and exit codes are
// those kPostofficeAdmin tells (postoffice_admin --help).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "mail/address_lists.h"
#include "mail/post_office.h"

namespace {

constexpr cmdline::Program kPostofficeAdmin{
    "postoffice_admin",
    "usage: postoffice_admin DIR add MAILBOX \"DISPLAY NAME\" [PASSWORD]\n"
    "       postoffice_admin DIR list\n"
    "       postoffice_admin DIR public [add|remove MAILBOX]\n"
    "       postoffice_admin DIR private OWNER [add|remove MAILBOX]\n"
    "       postoffice_admin DIR convert\n"
    "       postoffice_admin --help | --version\n",
    "postoffice_admin sets up the users and address lists of the post office in the directory DIR:\n"
    "either of the two local post offices that the mail libraries serve to the users' organisers,\n"
    "Microsoft Mail's (MAPI.DLL) and cc:Mail's (VIM.DLL), which are of the same kind.\n"
    "\n"
    "Commands:\n"
    "  add MAILBOX \"DISPLAY NAME\" [PASSWORD]\n"
    "                 add a user; without PASSWORD the first line of standard input is the password\n"
    "                 (nothing of it is echoed or printed). A mailbox is 1 to 32 of a-z, 0-9, '.',\n"
    "                 '_' and '-'; a display name 1 to 64 characters\n"
    "  list           print \"MAILBOX<tab>DISPLAY NAME\" for every user\n"
    "  public         print the public address list (cc:Mail's \"Pub. Lists\"), as list does;\n"
    "                 with add or remove, put the user MAILBOX on it or take him off\n"
    "  private OWNER  the same for the private address list of the user OWNER (his \"Priv. Lists\")\n"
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
    "  DIR/lists/        the public list (public) and the private lists (private/OWNER): one\n"
    "                    mailbox a line\n"
    "The organisers find Microsoft Mail's post office in the directory that the environment\n"
    "variable CORVAN_MAPI_POSTOFFICE names; cc:Mail's is the one its Log In dialog is given, by\n"
    "default the directory CORVAN_VIM_POSTOFFICE names (CORVAN_VIM_USER gives the default name).\n"
    "\n"
    "Exit codes: 0 done; 1 the post office refused (a bad or taken name, a name that is no user or\n"
    "is not on the list, a damaged users or list file);\n"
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

// Prints the list, or changes it by the words after it ("add MAILBOX", "remove MAILBOX").
int AddressList(const mail::PostOffice& office, const std::string& owner, const std::vector<std::string>& words) {
    mail::AddressLists lists(office);
    const std::string which = owner.empty() ? "the public list" : "the private list of " + owner;
    if (words.empty()) {
        auto members = lists.Members(owner);
        if (!members) {
            std::fprintf(stderr, "postoffice_admin: cannot read %s of %s\n", which.c_str(), office.directory().c_str());
            return 1;
        }
        for (const mail::User& user : *members) std::printf("%s\t%s\n", user.mailbox.c_str(), user.displayName.c_str());
        return 0;
    }
    const bool add = words[0] == "add";
    mail::Status status = add ? lists.Add(owner, words[1]) : lists.Remove(owner, words[1]);
    if (status != mail::Status::ok) {
        std::fprintf(stderr, "postoffice_admin: cannot %s %s %s %s: %s\n", words[0].c_str(), words[1].c_str(),
                     add ? "to" : "from", which.c_str(), mail::StatusName(status));
        return 1;
    }
    return 0;
}

// The words after the list's name: none, or "add MAILBOX" or "remove MAILBOX".
bool IsListChange(const std::vector<std::string>& words) {
    return words.empty() || (words.size() == 2 && (words[0] == "add" || words[0] == "remove"));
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
    if (command == "public" && IsListChange({args.begin() + 2, args.end()}))
        return AddressList(office, "", {args.begin() + 2, args.end()});
    if (command == "private" && args.size() >= 3 && !args[2].empty() && IsListChange({args.begin() + 3, args.end()}))
        return AddressList(office, args[2], {args.begin() + 3, args.end()});
    if (command == "add" || command == "list" || command == "convert" || command == "public" || command == "private")
        return cmdline::WrongUsage(kPostofficeAdmin, "wrong arguments for " + command);
    return cmdline::WrongUsage(kPostofficeAdmin, "unknown command " + command);
}
