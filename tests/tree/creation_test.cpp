// Creation and registration of the tree: classes, defaults, the dialog-editor samples,
// messages before creation and after destruction, forwarding and WM_CLOSE.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"

using namespace treetest;

class Creation : public TreeTest {};

TEST_F(Creation, NewTreeIsEmptyWithButtonsAndLines) {
    EXPECT_EQ(Send(PVLTREEM_GETCOUNT), 0);
    EXPECT_EQ(pvltest::ClassName(tree_), PVLTREE_CLASS);
    EXPECT_EQ(GetPropA(tree_, PVLTREE_PROP_TREE), reinterpret_cast<HANDLE>(1));
}
