/*
 * pvldecor_mfc.cpp - CPvlDecorTitle, CPvlDecorBullet and CPvlDecorBitmap: run-time classes and
 * the destructors that take the windows with the objects.
 */
#include "decor/pvldecor_mfc.h"

IMPLEMENT_DYNAMIC(CPvlDecorTitle, CWnd)
IMPLEMENT_DYNAMIC(CPvlDecorBullet, CWnd)
IMPLEMENT_DYNAMIC(CPvlDecorBitmap, CWnd)

CPvlDecorTitle::CPvlDecorTitle()
{
}

CPvlDecorTitle::~CPvlDecorTitle()
{
    DestroyWindow();
}

CPvlDecorBullet::CPvlDecorBullet()
{
}

CPvlDecorBullet::~CPvlDecorBullet()
{
    DestroyWindow();
}

CPvlDecorBitmap::CPvlDecorBitmap()
    : m_pOwnedBlock(NULL)
{
}

CPvlDecorBitmap::~CPvlDecorBitmap()
{
    delete[] m_pOwnedBlock;
    m_pOwnedBlock = NULL;
    DestroyWindow();
}
