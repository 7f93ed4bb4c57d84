// The hit test of the design surface on random layouts, flat and nested,
// against the plain rule written out here: the children from the last index
// to the first as Controls() counts them, the right and bottom edges
// included, the selection frame transparent, a windowed child searched in
// turn.
#include "testutil.h"

#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "platform/edits.h"
#include "platform/extctrls.h"
#include "platform/labels.h"
#include "platform/stdctrls.h"

#include <memory>
#include <random>

namespace {

TControl* PlainControlAtPos(int& x, int& y, TWinControl* parent)
{
    for (int i = parent->ControlCount() - 1; i >= 0; --i) {
        TControl* child = parent->Controls(i);
        if (x >= child->Left() && y >= child->Top() && x <= qint64(child->Left()) + child->Width() &&
            y <= qint64(child->Top()) + child->Height() && child->Name() != QStringLiteral("sh_sh_sh")) {
            if (auto* container = dynamic_cast<TWinControl*>(child)) {
                x -= child->Left();
                y -= child->Top();
                return PlainControlAtPos(x, y, container);
            }
            return child;
        }
    }
    return parent;
}

// A random surface: buttons and edits (windowed), labels (without a
// window) and panels holding more of the same, overlapping, some hidden,
// some at negative places or of no size, some brought to the front.
class TRandomSurface {
public:
    TRandomSurface(unsigned seed, int count, int depth) : FRandom(seed)
    {
        Root = std::make_unique<TPanel>(nullptr);
        Root->SetBounds(0, 0, 400, 300);
        Fill(Root.get(), count, depth);
    }

    int Any(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }

    std::unique_ptr<TPanel> Root;
    std::vector<TControl*> All;

private:
    void Fill(TWinControl* parent, int count, int depth)
    {
        for (int i = 0; i < count; ++i) {
            TControl* c = nullptr;
            switch (Any(0, depth > 0 ? 4 : 2)) {
            case 0: c = new TButton(Root.get()); break;
            case 1: c = new TEdit(Root.get()); break;
            case 2: c = new TLabel(Root.get()); break;
            default: c = new TPanel(Root.get()); break;
            }
            const int w = Any(0, 3) == 0 ? 0 : Any(1, 120), h = Any(0, 3) == 0 ? 0 : Any(1, 90);
            c->SetBounds(Any(-20, parent->Width()), Any(-20, parent->Height()), w, h);
            c->SetParent(parent);
            if (Any(0, 5) == 0)
                c->SetVisible(false);
            All.push_back(c);
            if (auto* panel = dynamic_cast<TPanel*>(c))
                Fill(panel, Any(1, count / 2 + 1), depth - 1);
        }
        // Brought to the front after all were placed: the order of the
        // children is no longer that of their creation.
        for (int i = 0; i < count / 4; ++i)
            parent->Controls(Any(0, parent->ControlCount() - 1))->BringToFront();
    }

    std::mt19937 FRandom;
};

}  // namespace

// Every point of a grid over the surface and around it finds the control
// the plain rule finds, and leaves x and y where the plain rule does.
TEST(DesignerHitTest, FindsWhatThePlainScanFindsOnRandomLayouts)
{
    struct TCase {
        unsigned Seed;
        int Count;
        int Depth;
    };
    const TCase cases[] = {
        {1, 40, 0}, {2, 200, 0}, {3, 12, 3}, {4, 30, 2}, {5, 8, 4}, {6, 60, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.Seed << ", " << c.Count << " controls, depth " << c.Depth);
        TRandomSurface surface(c.Seed, c.Count, c.Depth);
        // The selection frame on a random control: it lies in front of its
        // siblings and is never hit.
        TStretchHandle handle(nullptr);
        handle.SetName(QStringLiteral("sh_sh_sh"));
        handle.Attach(surface.All[size_t(surface.Any(0, int(surface.All.size()) - 1))]);
        ASSERT_TRUE(handle.Attached());
        int containers = 0, plain = 0;
        for (int y = -25; y <= 325; y += 3)
            for (int x = -25; x <= 425; x += 3) {
                int ex = x, ey = y, ax = x, ay = y;
                TControl* expected = PlainControlAtPos(ex, ey, surface.Root.get());
                TControl* actual = ControlAtPos(ax, ay, surface.Root.get());
                ASSERT_EQ(actual, expected) << "at " << x << ", " << y;
                ASSERT_EQ(QPoint(ax, ay), QPoint(ex, ey)) << "at " << x << ", " << y;
                ++(dynamic_cast<TWinControl*>(actual) ? containers : plain);
            }
        // Both kinds of result came up.
        EXPECT_GT(containers, 0);
        EXPECT_GT(plain, 0);
        handle.Detach();
    }
}
