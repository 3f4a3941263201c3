/*
 * pvldecor_mfc.h - the MFC classes of the decoration controls: CPvlDecorTitle (PruvelDT32),
 * CPvlDecorBullet (PruvelDBlt32) and CPvlDecorBitmap (PruvelDBmp32). Each object takes its
 * window with it when it goes; everything else is done with the controls' messages. Needs
 * afxwin.h; link the pvldecormfc library.
 */
#ifndef PVLDECOR_MFC_H
#define PVLDECOR_MFC_H

#include <afxwin.h>
#include "pvldec.h"

class CPvlDecorTitle : public CWnd {
    DECLARE_DYNAMIC(CPvlDecorTitle)
public:
    CPvlDecorTitle();
    virtual ~CPvlDecorTitle();
};

class CPvlDecorBullet : public CWnd {
    DECLARE_DYNAMIC(CPvlDecorBullet)
public:
    CPvlDecorBullet();
    virtual ~CPvlDecorBullet();
};

class CPvlDecorBitmap : public CWnd {
    DECLARE_DYNAMIC(CPvlDecorBitmap)
public:
    CPvlDecorBitmap();
    virtual ~CPvlDecorBitmap();

    /* A block that the object owns: allocate it with new BYTE[]; the destructor frees it. */
    BYTE* m_pOwnedBlock;
};

#endif /* PVLDECOR_MFC_H */
