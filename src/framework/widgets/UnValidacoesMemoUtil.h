#pragma once
// The memo check of Validar (UnValidacoesUtil.h) and its exception.

#include "UnExcecaoMemo.h"
#include "UnValidacoesUtil.h"
