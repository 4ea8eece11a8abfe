#pragma once
// The control checks of Validar (UnValidacoesUtil.h) and their exception.

#include "UnExcecaoEdit.h"
#include "UnValidacoesUtil.h"
