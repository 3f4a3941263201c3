// Resource ids of the framework's test programs.
#pragma once
#define IDS_TEST_PROMPT 100
#define IDD_TEST_DIALOG 200
#define IDC_TEST_EDIT 201
#define IDC_TEST_LABEL 202
#define IDC_TEST_BUTTON 203
#define IDC_TEST_READONLY 204
