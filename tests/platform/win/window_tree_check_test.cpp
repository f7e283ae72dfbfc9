// The window tree's invariants: a long random run of creating, reparenting, restacking and
// destroying windows, the tree checked and compared with a model after every call; and
// LAYER_CHECK aborting only in the build that checks invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "win/layer_checks.h"
#include "win/windows.h"

namespace {

// What the tree should be: each live window's parent (NULL for top-level) and owner.
struct ModelWindow {
    HWND parent;
    HWND owner;
};

class RandomTreeRun {
public:
    explicit RandomTreeRun(std::uint32_t seed) : random_(seed) {
        WNDCLASS wc;
        wc.lpszClassName = "TreeRun";
        wc.lpfnWndProc = DefWindowProc;
        registered_ = RegisterClass(&wc) != 0;
    }

    bool registered() const { return registered_; }

    // One random call, then the tree checked. False (with a failure recorded) on a fault.
    bool Step() {
        const int dice = Uniform(0, 99);
        if (model_.size() < 3 || dice < (model_.size() < kTargetSize ? 40 : 20)) {
            Create();
        } else if (dice < 60) {
            Reparent();
        } else if (dice < 80) {
            Restack();
        } else {
            Destroy(Pick());
        }
        return Check();
    }

private:
    static constexpr std::size_t kTargetSize = 40;

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    HWND Pick() {
        auto it = model_.begin();
        std::advance(it, Uniform(0, static_cast<int>(model_.size()) - 1));
        return it->first;
    }

    HWND TopLevelAncestor(HWND hwnd) const {
        while (model_.at(hwnd).parent) hwnd = model_.at(hwnd).parent;
        return hwnd;
    }

    bool IsDescendant(HWND hwnd, HWND of) const {
        for (HWND p = hwnd; p; p = model_.at(p).parent)
            if (p == of) return true;
        return false;
    }

    void Create() {
        const bool child = !model_.empty() && Uniform(0, 2) != 0;
        HWND parent = model_.empty() || Uniform(0, 3) == 0 ? HWND() : Pick();
        if (child && !parent) parent = Pick();
        HWND hwnd = CreateWindow("TreeRun", "", child ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPED, 0, 0, 50, 20, parent,
                                 child ? ChildId(static_cast<WORD>(model_.size())) : HMENU(), NULL, nullptr);
        if (!hwnd) {
            ADD_FAILURE() << "create refused";
            return;
        }
        // A top-level window's parent argument names its owner, the top-level window above it.
        model_[hwnd] = child ? ModelWindow{parent, HWND()} : ModelWindow{HWND(), parent ? TopLevelAncestor(parent) : HWND()};
    }

    void Reparent() {
        HWND hwnd = Pick();
        HWND parent = Uniform(0, 3) == 0 ? HWND() : Pick();
        if (parent && IsDescendant(parent, hwnd)) {
            // A window goes under none of its own: the layer refuses and leaves the tree as it was.
            EXPECT_EQ(SetParent(hwnd, parent), HWND());
            return;
        }
        SetParent(hwnd, parent);
        model_[hwnd].parent = parent;
    }

    // A window put on top, at the bottom, or after a sibling of its list.
    void Restack() {
        HWND hwnd = Pick();
        std::vector<HWND> siblings;
        for (const auto& [other, w] : model_)
            if (other != hwnd && w.parent == model_[hwnd].parent) siblings.push_back(other);
        HWND after = Uniform(0, 2) == 0 || siblings.empty() ? (Uniform(0, 1) ? HWND_BOTTOM : HWND_TOP)
                                                           : siblings[Uniform(0, static_cast<int>(siblings.size()) - 1)];
        SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    // The window goes, with its children and the top-level windows it owns, as the layer does.
    void Destroy(HWND hwnd) {
        DestroyWindow(hwnd);
        Forget(hwnd);
    }
    void Forget(HWND hwnd) {
        if (model_.count(hwnd) == 0) return;
        std::vector<HWND> going;
        for (const auto& [other, w] : model_)
            if (w.parent == hwnd || (!w.parent && w.owner == hwnd)) going.push_back(other);
        model_.erase(hwnd);
        gone_.insert(hwnd);
        for (HWND other : going) Forget(other);
    }

    std::set<HWND> ChildrenOf(HWND hwnd) const {
        std::set<HWND> children;
        for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.insert(c);
        return children;
    }

    bool Check() {
        if (std::string fault = layer::WindowTreeFault(); !fault.empty()) {
            ADD_FAILURE() << "the window tree is unsound: " << fault;
            return false;
        }
        for (HWND hwnd : gone_) {
            if (IsWindow(hwnd)) {
                ADD_FAILURE() << "a destroyed window lives on";
                return false;
            }
        }
        for (const auto& [hwnd, w] : model_) {
            std::set<HWND> expected;
            for (const auto& [other, o] : model_)
                if (o.parent == hwnd) expected.insert(other);
            if (!IsWindow(hwnd) || GetParent(hwnd) != (w.parent ? w.parent : w.owner) || ChildrenOf(hwnd) != expected) {
                ADD_FAILURE() << "a window differs from the model";
                return false;
            }
        }
        return true;
    }

    std::mt19937 random_;
    bool registered_ = false;
    std::map<HWND, ModelWindow> model_;
    std::set<HWND> gone_;
};

TEST(WindowTreeCheck, HoldsThroughARandomRunOfTreeChanges) {
    RandomTreeRun run(20270104);
    ASSERT_TRUE(run.registered());
    for (int i = 1; i <= 3000; ++i) ASSERT_TRUE(run.Step()) << "call " << i;
}

TEST(WindowTreeCheck, FindsTheFreshTreeSound) {
    EXPECT_EQ(layer::WindowTreeFault(), "");
    GetDesktopWindow();
    EXPECT_EQ(layer::WindowTreeFault(), "");
}

void FailACheck() { LAYER_CHECK(2 + 2 == 5); }

TEST(LayerCheck, AbortsOnlyWhereInvariantsAreChecked) {
    if (layer::kCheckInvariants) {
        EXPECT_DEATH(FailACheck(), "layer invariant failed: 2 \\+ 2 == 5");
    } else {
        FailACheck();
        SUCCEED() << "a failing check costs nothing in this build";
    }
}

}  // namespace
