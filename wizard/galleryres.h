/* galleryres.h - resource numbers of the style gallery dialog. Valid for the resource compiler. */
#ifndef PVLWIZARD_GALLERYRES_H
#define PVLWIZARD_GALLERYRES_H

#define IDD_GALLERY                119
#define IDB_GALLERYLOGO            132

#define IDC_GALLERY_BACK           1095
#define IDC_GALLERY_NEXT           1096
#define IDC_GALLERY_PATH           1097
#define IDC_GALLERY_PREVIEW        1098
#define IDC_GALLERY_FRAME          1099
#define IDC_GALLERY_LOGO           1115

/* Help context of the gallery. */
#define HIDD_GALLERY               2003

#endif
