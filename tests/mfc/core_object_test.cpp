// Run-time classes, strings and command routing through chained message maps.
#include "mfctest.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// DECLARE_DYNAMIC gives CShape run-time class data but no creation function, so
// RUNTIME_CLASS(CShape)->CreateObject() returns null in the creation test.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    // DECLARE_DYNCREATE adds a creation function that builds a CCircle through its default
    // constructor.
    DECLARE_DYNCREATE(CCircle)
public:
    // CreateObject runs the default constructor, so an object it builds reads 7 here; the creation
    // test checks this.
    int radius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

TEST(RuntimeClass, RecordsNameSizeAndBase) {
    const CRuntimeClass* p = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ("CCircle", p->m_lpszClassName);
    EXPECT_EQ((int)sizeof(CCircle), p->m_nObjectSize);
    EXPECT_EQ(0xFFFFu, p->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(CShape), p->m_pBaseClass);
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(CShape)->m_pBaseClass);
    // CObject ends the base chain with null, and IsKindOf stops walking there.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChainOnly) {
    CCircle circle;
    CShape* pShape = &circle;
    EXPECT_EQ(RUNTIME_CLASS(CCircle), pShape->GetRuntimeClass());
    EXPECT_TRUE(pShape->IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(pShape->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(pShape->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(pShape->IsKindOf(RUNTIME_CLASS(CWnd)));
    CShape shape;
    // IsKindOf only walks upward from the object's own class, so a plain CShape is not a CCircle.
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CCircle)));
    // The framework's own classes chain the same way.
    CListBox list;
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_FALSE(list.IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_TRUE(CUserException().IsKindOf(RUNTIME_CLASS(CException)));
}

TEST(RuntimeClass, CreateObjectOnlyForDynamicCreation) {
    CObject* p = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_EQ(7, static_cast<CCircle*>(p)->radius);
    delete p;
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CWnd)->CreateObject());
}

TEST(String, AssignAppendCompareAndBuffers) {
    CString s;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ("", (LPCTSTR)s);
    s = "abc";
    // The string reads its own text while it grows: "abc" becomes "abcabc", and the 'd' then gives
    // "abcabcd", length 7.
    s += s;                      // appending itself
    s += 'd';
    EXPECT_STREQ("abcabcd", (LPCTSTR)s);
    EXPECT_EQ(7, s.GetLength());
    // The pointer is into the string's own buffer, 3 chars in: "abcabcd" + 3 is "abcd". The
    // assignment must take the text before it replaces the buffer.
    s = (LPCTSTR)s + 3;          // assigning a part of itself
    EXPECT_TRUE(s == "abcd");
    EXPECT_TRUE("abcd" == s);
    EXPECT_TRUE(s != CString("abce"));
    CString t = CString("x") + s + "y";
    EXPECT_STREQ("xabcdy", (LPCTSTR)t);
    // Assigning a null pointer leaves the string empty.
    s = (LPCTSTR)NULL;
    EXPECT_TRUE(s.IsEmpty());

    LPTSTR p = s.GetBuffer(20);
    strcpy(p, "buffer text");
    // With no length given, ReleaseBuffer measures up to the terminator that strcpy wrote.
    s.ReleaseBuffer();
    EXPECT_STREQ("buffer text", (LPCTSTR)s);
    p = s.GetBuffer(20);
    // An explicit length cuts the text there, whatever follows: "buffer text" cut to 3 is "buf".
    s.ReleaseBuffer(3);
    EXPECT_STREQ("buf", (LPCTSTR)s);
    CString empty;
    empty.GetBuffer(0)[0] = 0;   // a buffer of an empty string is never the shared ""
    empty.ReleaseBuffer();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(String, LoadStringFromTheResources) {
    CString s("unchanged");
    EXPECT_TRUE(s.LoadString(AFX_IDS_APP_TITLE));
    EXPECT_STREQ("Framework Test Application", (LPCTSTR)s);
    s = "unchanged";
    // An id the string table lacks makes LoadString return FALSE and keep the old text.
    EXPECT_FALSE(s.LoadString(4321));
    EXPECT_STREQ("unchanged", (LPCTSTR)s);
}

// Command routing without windows: rows of a derived map come first, the base's rows are
// reached through the chain, and ranges and codes must match.
std::string g_log;

class CBaseTarget : public CCmdTarget {
public:
    // Each handler appends a tag to g_log, so a test can tell which row ran and in what order.
    void OnBaseOne() { g_log += "base1 "; }
    void OnBaseTwo() { g_log += "base2 "; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(1, OnBaseOne)
    ON_COMMAND(2, OnBaseTwo)
END_MESSAGE_MAP()

struct Mixin {
    virtual ~Mixin() {}
    int mixinData = 0;
};

// A second base with its own virtual table, as the page and sheet classes have: the
// handler's object pointer must be adjusted right.
class CDerivedTarget : public CBaseTarget, public Mixin {
public:
    // The handler prints this field. A this-pointer shifted wrongly across the Mixin base would
    // print something other than 42.
    int value = 42;
    void OnDerivedTwo() { g_log += "derived2(" + std::to_string(value) + ") "; }
    void OnChange() { g_log += "change "; }
    DECLARE_MESSAGE_MAP()
};
// The derived map chains to CBaseTarget's map, so ids not found here fall through to rows 1 and 2
// there.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(2, OnDerivedTwo)
    ON_CONTROL(EN_CHANGE, 5, OnChange)
END_MESSAGE_MAP()

TEST(MessageMap, CommandsFollowTheChain) {
    CDerivedTarget target;
    struct Case {
        UINT nID;
        int nCode;
        bool handled;
        const char* log;
    } cases[] = {
        {1, CN_COMMAND, true, "base1 "},
        {2, CN_COMMAND, true, "derived2(42) "},   // the derived row hides the base's
        {5, EN_CHANGE, true, "change "},
        {5, CN_COMMAND, false, ""},               // the code must match
        {3, CN_COMMAND, false, ""},
    };
    for (const Case& c : cases) {
        g_log.clear();
        // OnCmdMsg returns nonzero only when some row matches both the id and the notification
        // code.
        EXPECT_EQ(c.handled, target.OnCmdMsg(c.nID, c.nCode, NULL, NULL) != FALSE) << c.nID;
        EXPECT_EQ(c.log, g_log) << c.nID;
    }
    CBaseTarget base;
    g_log.clear();
    // On its own class the base map's row for id 2 is still reached.
    EXPECT_TRUE(base.OnCmdMsg(2, CN_COMMAND, NULL, NULL));
    EXPECT_EQ("base2 ", g_log);
}

TEST(MessageMap, HandlerInfoReportsWithoutCalling) {
    CDerivedTarget target;
    AFX_CMDHANDLERINFO info = {};
    g_log.clear();
    // With a handler info pointer, OnCmdMsg only looks the handler up: g_log stays empty and
    // pTarget is filled in.
    EXPECT_TRUE(target.OnCmdMsg(1, CN_COMMAND, NULL, &info));
    EXPECT_EQ("", g_log);
    EXPECT_EQ(static_cast<CCmdTarget*>(&target), info.pTarget);
    EXPECT_FALSE(target.OnCmdMsg(9, CN_COMMAND, NULL, &info));
}

TEST(Exception, UserExceptionIsThrownAsAHeapObject) {
    try {
        // The exception is thrown as a pointer to a heap object. The catch takes CException* and
        // must Delete it.
        AfxThrowUserException();
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CUserException)));
        TCHAR sz[16] = "x";
        // A user exception has no message text: the call returns FALSE and empties the buffer,
        // which started as "x".
        EXPECT_FALSE(e->GetErrorMessage(sz, 16));
        EXPECT_STREQ("", sz);
        e->Delete();
        return;
    }
    // Reached only when nothing was thrown, since the catch returns.
    FAIL() << "nothing thrown";
}

}  // namespace
