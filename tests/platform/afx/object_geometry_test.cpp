// Run-time classes and the geometry values.
#include <gtest/gtest.h>

#include "afx/afxwin.h"

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
public:
    int side = 4;
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(RuntimeClassTest, IsKindOfFollowsTheBases) {
    CSquare square;
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CWnd)));
    CShape shape;
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_STREQ(square.GetRuntimeClass()->m_lpszClassName, "CSquare");
}

TEST(RuntimeClassTest, CreatableClassesAreMadeByClassAndByName) {
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CSquare)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_EQ(static_cast<CSquare*>(made.get())->side, 4);
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr) << "not creatable";
    EXPECT_EQ(CRuntimeClass::FromName("CSquare"), RUNTIME_CLASS(CSquare));
    EXPECT_EQ(CRuntimeClass::FromName("CWnd"), RUNTIME_CLASS(CWnd));
    EXPECT_EQ(CRuntimeClass::FromName("CCircle"), nullptr);
}

TEST(GeometryTest, RectanglesMeasureMoveAndCombine) {
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    EXPECT_EQ(r.Size(), CSize(100, 50));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 20))) << "the right edge is outside";
    r.OffsetRect(5, -5);
    EXPECT_EQ(r, CRect(15, 15, 115, 65));
    r.InflateRect(5, 5);
    EXPECT_EQ(r, CRect(10, 10, 120, 70));
    r.DeflateRect(CSize(10, 10));
    EXPECT_EQ(r, CRect(20, 20, 110, 60));

    EXPECT_EQ(CRect(0, 0, 10, 10) & CRect(5, 5, 20, 20), CRect(5, 5, 10, 10));
    EXPECT_EQ(CRect(0, 0, 10, 10) & CRect(10, 0, 20, 10), CRect()) << "touching is not overlapping";
    EXPECT_EQ(CRect(0, 0, 10, 10) | CRect(5, 5, 20, 20), CRect(0, 0, 20, 20));
    EXPECT_EQ(CRect() | CRect(1, 1, 2, 2), CRect(1, 1, 2, 2));
    CRect flipped(10, 10, 0, 0);
    EXPECT_TRUE(flipped.IsRectEmpty());
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 0, 10, 10));
    EXPECT_TRUE(CRect().IsRectNull());
}

TEST(GeometryTest, PointsFromMessageParametersAreSigned) {
    CPoint p(static_cast<DWORD_PTR>(MAKELONG(static_cast<WORD>(-3), 40)));
    EXPECT_EQ(p, CPoint(-3, 40));
    EXPECT_EQ(p - CPoint(1, 1), CSize(-4, 39));
    EXPECT_EQ(p + CSize(3, 0), CPoint(0, 40));
}

}  // namespace
