/* sampledoc.cpp - pvlwidget's document: nothing is stored. */
#include "samples/widget/sampledoc.h"

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)
