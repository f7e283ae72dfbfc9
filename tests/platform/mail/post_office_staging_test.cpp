// The post office's private directories, and the staged files of deliveries: a copy staged by a
// delivery that was killed goes at the next delivery, while one that a live writer holds stays.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "child_process.h"
#include "mail_fixture.h"

namespace {

using PostOfficeStaging = MailTest;

mail::User UserOf(const TestUser& user) { return {user.mailbox, user.displayName}; }

mail::Message NoteToBob() {
    mail::Message note;
    note.subject = "Lunch";
    note.recipients = {{mail::kTo, "", "bob"}};
    return note;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// A whole-file write lock through a description of its own, as a writer of the post office holds it.
class HeldLock {
public:
    explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLKW, &lock) == 0;
    }
    ~HeldLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

class StagingArea : public PostOfficeStaging {
protected:
    std::string Tmp() const { return officeDir() + "/tmp"; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Tmp())) names.insert(entry.path().filename());
        return names;
    }
};

TEST_F(PostOfficeStaging, TheMailboxesAndTheStagingAreaAreTheUsersAlone) {
    const mode_t oldMask = ::umask(022);
    ASSERT_EQ(office().Deliver(UserOf(kAlice), NoteToBob(), nullptr), mail::Status::ok);
    for (const std::string& dir : {officeDir() + "/mailboxes", officeDir() + "/tmp", MailboxDir("bob")})
        EXPECT_EQ(ModeOf(dir), 0700u) << dir;
    EXPECT_EQ(ModeOf(MessageFile("bob", office().MessageIds(UserOf(kBob)).front())), 0600u);
    // A post office made when the mailboxes' directory was open to others is closed at the next
    // user added.
    ASSERT_EQ(::chmod((officeDir() + "/mailboxes").c_str(), 0755), 0);
    ASSERT_EQ(office().AddUser("dave", "Dave Dale", "d4ve-pw"), mail::Status::ok);
    EXPECT_EQ(ModeOf(officeDir() + "/mailboxes"), 0700u);
    EXPECT_EQ(ModeOf(MailboxDir("dave")), 0700u);
    ::umask(oldMask);
}

// A delivery started while another holds the post office's lock stages its copy and waits; it is
// killed there, and its copy is left in tmp/ until the next delivery.
TEST_F(StagingArea, ACopyStagedByAKilledDeliveryGoesAtTheNextDelivery) {
    {
        HeldLock office_lock(officeDir() + "/post.lock");
        ASSERT_TRUE(office_lock.held());
        const pid_t killed = testsupport::Spawn([&] {
            return office().Deliver(UserOf(kAlice), NoteToBob(), nullptr) == mail::Status::ok ? 0 : 1;
        });
        for (int wait = 0; wait < 1000 && Names().empty(); ++wait) ::usleep(10000);
        ASSERT_EQ(Names().size(), 1u) << "the copy is staged while the delivery waits for the lock";
        ASSERT_EQ(::kill(killed, SIGKILL), 0);
        EXPECT_EQ(testsupport::ExitCodeOf(killed), 128 + SIGKILL);
    }
    ASSERT_EQ(Names().size(), 1u) << "left behind";
    std::string id;
    ASSERT_EQ(office().Deliver(UserOf(kCarol), NoteToBob(), &id), mail::Status::ok);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(office().MessageIds(UserOf(kBob)), std::vector<std::string>{id}) << "the killed one never arrived";
}

TEST_F(StagingArea, ADeliveryRemovesOnlyTheStagedFilesNobodyHolds) {
    for (const char* name : {"msg-Left01", "msg-Held01", "msg-Longer01", "notes.txt"})
        std::ofstream(Tmp() + "/" + name) << "partial";
    HeldLock writer(Tmp() + "/msg-Held01");
    ASSERT_TRUE(writer.held());
    ASSERT_EQ(office().Deliver(UserOf(kAlice), NoteToBob(), nullptr), mail::Status::ok);
    EXPECT_EQ(Names(), (std::set<std::string>{"msg-Held01", "msg-Longer01", "notes.txt"}));
    EXPECT_EQ(office().MessageIds(UserOf(kBob)).size(), 1u);
}

}  // namespace
