#pragma once
// The drivers of the fiscal printer models the component can choose, each in its make's folder with its model's
// name, file prefix, code page, columns, capabilities, port settings and protocol.

#include "VUVuECFClass.h"
#include "devices/bematech/VUVuECFBematech.h"
#include "devices/dataregis/VUVuECFDataRegis.h"
#include "devices/daruma/VUVuECFDaruma.h"
#include "devices/mecaf/VUVuECFMecaf.h"
#include "devices/ncr/VUVuECFNCR.h"
#include "devices/quattro/VUVuECFQuattro.h"
#include "devices/schalter/VUVuECFSchalter.h"
#include "devices/urano/VUVuECFUrano.h"
#include "devices/yanco/VUVuECFYanco.h"
#include "devices/emulated/VUVuECFEmulador.h"
#include "devices/icash/VUVuECFICash.h"
#include "devices/epson/VUVuECFEpson.h"
#include "devices/sweda/VUVuECFSweda.h"
#include "devices/sweda/VUVuECFSwedaSTX.h"
#include "devices/escecf/VUVuECFEscECF.h"
#include "devices/fiscnet/VUVuECFFiscNET.h"

namespace tavoren {

} // namespace tavoren
